#pragma once
// The number box: a whole number from 0 to a maximum, typed or dragged with the mouse (each
// movement right adds 1, left subtracts 1, up adds 5, down subtracts 5; the up and down keys
// step by 1). Its text may differ from the plain digits of its value ("07" for 7).
//
// valueChanged() is raised when the value changes by the keys or the program, once when a
// drag that changed the value ends, after every keystroke that changes the text, and when the
// program sets a different text. Setting the value or the text it already has raises nothing.

#include <QLineEdit>

namespace quillory::controls {

class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    int value() const { return value_; }
    // Both raise valueChanged() on a change, then pass on an error raised by its handlers.
    void setValue(int value);
    // Hides QLineEdit::setText so that the program's text changes raise the event; the value
    // follows a text that reads as a number.
    void setText(const QString& text);

    void setMaximum(int maximum);
    int maximum() const { return maximum_; }

Q_SIGNALS:
    void valueChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool changeValue(int value);
    bool changeText(const QString& text);
    void readText(const QString& text);

    int value_ = 0;
    int maximum_ = 100;
    bool pressed_ = false;
    bool dragging_ = false;
    QPoint pressPos_;
    QPoint lastPos_;
    int valueAtPress_ = 0;
};

}  // namespace quillory::controls
