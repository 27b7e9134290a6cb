#pragma once
// ScaleRoot: shows the tab area (ControlRoot) through a proxy item that fills the view less a
// margin of 5 on each side, scaled about its top-left corner by the scale slider.
//
// At a scale of 1 or less the item is the view's size less the margins, so that the tab area
// fills the view at 1 and only a corner of it below. Above 1 the item keeps the size that fills
// the view once scaled, but never less than the tab area's least size: what no longer fits is
// reached with the view's scroll bars, which show only then.

#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace quillory::app {

class ScaleView : public QGraphicsView {
public:
    explicit ScaleView(QWidget* parent);

    QGraphicsProxyWidget* host(QWidget* content);
    void setContentScale(double scale);
    // The viewport's size that shows the scaled tab area whole, with its margins.
    QSize wholeContentSize() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitContent();

    static constexpr int kMargin = 5;
    QGraphicsProxyWidget* item_ = nullptr;
};

}  // namespace quillory::app
