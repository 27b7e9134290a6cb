/*
 * Holds a whole number beside its text and lets the program, the keys, typing and a mouse drag
 * change it. changeValue() and changeText() compare, store and emit for the setters and the keys,
 * while typing and dragging write value_ themselves. The number is clamped to 0..maximum_ on each
 * path, but a typed text stays as typed.
 */
#include "controls/number_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

#include <algorithm>

#include "services/event_relay.h"

namespace quillory::controls {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    setAlignment(Qt::AlignCenter);
    // The base class's setText is named because the one of this class raises valueChanged() on a
    // change.
    QLineEdit::setText(QString::number(value_));
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        readText(text);
        Q_EMIT valueChanged();
    });
}

void NumberBox::setValue(int value) {
    if (changeValue(value)) services::Propagate();
}

void NumberBox::setText(const QString& text) {
    if (changeText(text)) services::Propagate();
}

void NumberBox::setMaximum(int maximum) {
    // Keeps the bounds in order, as std::clamp needs.
    maximum_ = std::max(0, maximum);
    if (value_ > maximum_) {
        value_ = maximum_;
        QLineEdit::setText(QString::number(value_));
    }
}

bool NumberBox::changeValue(int value) {
    value = std::clamp(value, 0, maximum_);
    if (value == value_) return false;
    value_ = value;
    QLineEdit::setText(QString::number(value_));
    Q_EMIT valueChanged();
    return true;
}

bool NumberBox::changeText(const QString& text) {
    if (text == QLineEdit::text()) return false;
    QLineEdit::setText(text);
    readText(text);
    Q_EMIT valueChanged();
    return true;
}

void NumberBox::readText(const QString& text) {
    bool ok = false;
    const int typed = text.toInt(&ok);
    // With a maximum of 100, "250" gives 100 though the text stays; an empty text or one too large
    // for an int leaves the value alone.
    if (ok) value_ = std::clamp(typed, 0, maximum_);
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        changeValue(value_ + (event->key() == Qt::Key_Up ? 1 : -1));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        dragging_ = false;
        pressPos_ = lastPos_ = event->position().toPoint();
        valueAtPress_ = value_;
    }
    QLineEdit::mousePressEvent(event);
}

// Once the mouse has left the press point by the drag distance, each movement steps the value;
// the box shows it at once and raises the change when the button is released.
void NumberBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (pressed_ && !dragging_ && (pos - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        // Movement short of the drag distance went to the line edit and may have selected text.
        deselect();
    }
    if (!dragging_) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    const QPoint delta = pos - lastPos_;
    lastPos_ = pos;
    // Only the direction counts, not the distance, and y grows downward: a movement right and up
    // gives 1 + 5 = 6.
    const int step = (delta.x() > 0) - (delta.x() < 0) + 5 * ((delta.y() < 0) - (delta.y() > 0));
    const int value = std::clamp(value_ + step, 0, maximum_);
    if (value != value_) {
        value_ = value;
        QLineEdit::setText(QString::number(value_));
    }
    event->accept();
}

void NumberBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool dragged = dragging_;
    // Cleared before the signal, so handlers find the drag over.
    pressed_ = dragging_ = false;
    if (!dragged) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // A drag that ends on its starting value raises nothing.
    if (value_ != valueAtPress_) Q_EMIT valueChanged();
}

}  // namespace quillory::controls
