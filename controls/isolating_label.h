#pragma once
// A label whose text is made of parts, some of them written by the user's locale (a date, a
// time). Such a part may carry right-to-left letters or marks (U+200F in an Arabic short date),
// which in a left-to-right label would pull the fixed words and digits around it out of order.
// Each part marked isolated is drawn in a first-strong isolate (U+2068 … U+2069): it reads in
// the direction its own first letter or mark gives and leaves the rest of the line alone.
//
// text() stays the parts joined exactly as given; shownText() is what is drawn.

#include <QLabel>

#include <initializer_list>

namespace quillory::controls {

class IsolatingLabel : public QLabel {
    Q_OBJECT
public:
    struct Part {
        QString text;
        bool isolated = false;
    };

    using QLabel::QLabel;

    void setParts(std::initializer_list<Part> parts);
    // The text with its isolated parts enclosed; the plain text after a QLabel::setText.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString joined_;  // text() as setParts left it
    QString shown_;
};

}  // namespace quillory::controls
