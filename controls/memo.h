#pragma once
// The memo: lines of text, read-only or not, all lines aligned left, right or centred. Lines
// do not wrap: a line wider than the memo shows its whole text as a tooltip when the pointer
// rests on it (also while the memo is disabled), and only then. A disabled memo's dimmed text
// keeps the readable contrast on its base, whatever palette it is given.

#include <QTextEdit>

#include <string>
#include <vector>

namespace quillory::controls {

class Memo : public QTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    void setLineAlignment(Qt::Alignment alignment);

    // An empty memo has no lines.
    std::vector<std::u16string> lines() const;
    void setLines(const std::vector<std::u16string>& lines);
    void clear();

    // The line at a point of the viewport when part of it lies outside the viewport, else an
    // empty text.
    QString clippedLineAt(QPoint point) const;

protected:
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void keepDimmedTextReadable();

    bool dimmedTextSet_ = false;  // the palette's dimmed text is ours
    bool settingPalette_ = false;
};

}  // namespace quillory::controls
