/*
 * Keeps two forms of one text: QLabel holds the plain join, and shown_ holds the same text with
 * isolate marks for painting. setParts writes both; once text() no longer equals joined_,
 * shownText drops the marked form. Painting goes to QLabel when the two forms agree or the format
 * is rich text.
 */
#include "controls/isolating_label.h"

#include <QPainter>
#include <QStyle>

namespace quillory::controls {
namespace {

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

}  // namespace

void IsolatingLabel::setParts(std::initializer_list<Part> parts) {
    QString joined;
    QString shown;
    for (const Part& part : parts) {
        joined += part.text;
        if (part.isolated && !part.text.isEmpty()) {
            // The marks add two characters: "Due " with an isolated "5/3" joins to 7 characters
            // and is shown as 9.
            shown += kFirstStrongIsolate + part.text + kPopDirectionalIsolate;
        } else {
            shown += part.text;
        }
    }
    joined_ = joined;
    shown_ = shown;
    setText(joined);
    update();  // the same text may be isolated differently
}

QString IsolatingLabel::shownText() const { return text() == joined_ ? shown_ : text(); }

// As QLabel draws a plain text, with the isolates.
void IsolatingLabel::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    if (shown == text() || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Resolves the alignment for the layout direction first, so the inset below lands on the edge
    // the text really touches.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    int inset = indent();
    if (inset < 0 && frameWidth() > 0) inset = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (inset > 0) {
        if (align & Qt::AlignLeft) room.setLeft(room.left() + inset);
        if (align & Qt::AlignRight) room.setRight(room.right() - inset);
    }
    style()->drawItemText(&painter, room, static_cast<int>(align), palette(), isEnabled(), shown, foregroundRole());
}

}  // namespace quillory::controls
