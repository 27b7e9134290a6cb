#pragma once
// The program's style with its standard icons read at their first use.
//
// Qt's styles keep their standard icons (the arrows of a month calendar's own bar, an edit's
// clear button) as PNG files, and Qt reads an image file only after loading every image-format
// plugin it has to ask each whether it takes the file: the month calendar asks for its arrows
// when it is made, so the window's start loaded the GIF, ICO, JPEG and SVG plugins (and libjpeg)
// for two icons its first frame does not draw (the calendar shows our own bar). Under this style
// every standard icon is a stand-in that asks the style below for the icon the first time it is
// drawn, measured or queried, and then answers as that icon does. It keeps what every style
// option holds (direction, state, palette), which is what the icons depend on.

#include <QProxyStyle>

namespace quillory::app {

class DeferredIconStyle : public QProxyStyle {
public:
    explicit DeferredIconStyle(QStyle* base);  // owns `base`

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
};

// The name of the style that draws: under a DeferredIconStyle, the name of the style below.
QString StyleName(const QStyle* style);

// An icon drawn from an SVG picture of the resources at each size asked for. Made as Qt makes an
// icon of an SVG file, it would load Qt's SVG icon plugin at once; the window's icon is drawn only
// when a window manager asks for it.
QIcon PictureIcon(const QString& resource);

// Puts the program's style under a DeferredIconStyle, unless it is one already.
void UseDeferredIcons();

}  // namespace quillory::app
