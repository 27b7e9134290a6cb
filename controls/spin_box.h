#pragma once
// The spin box: a number between a minimum and a maximum, stepped by its buttons and the
// up and down keys, or typed. A box takes whole numbers or, when it takes fractions, values
// with two decimals. Typed text that reads as a number sets the value, cut (not rounded) to
// two decimals (whole numbers for a whole box) and clamped (digits beyond any double's range
// too); the text stays as typed while the user types. Leaving the box with Tab or Shift+Tab,
// or pressing Enter in it, commits the typed text: the box then shows the value's own text.
// A text that gave no value (empty, a lone sign) stays, and so does any text when the focus
// leaves otherwise (a click elsewhere reads the box as it stands).
//
// valueChanged() is raised after every keystroke that changes the text (also when the value
// stays the same, or the text does not read as a number), when committing changes the text,
// when a button or key steps the value, and when the program sets a different value; never
// when it sets the value it holds.

#include <QAbstractSpinBox>

#include <optional>

namespace quillory::controls {

class SpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinBox(QWidget* parent = nullptr);

    double value() const { return value_; }
    // Cut, clamped; raises valueChanged() when the value changes, then passes on an error
    // raised by its handlers (see event_relay.h).
    void setValue(double value);

    void setRange(double minimum, double maximum);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }

    void setTakesFractions(bool takesFractions);
    bool takesFractions() const { return takesFractions_; }

    // The shown text of a value.
    QString textFromValue(double value) const;

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void valueChanged();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double cut(double value) const;
    bool change(double value);
    // The value a text gives, cut and clamped; none when it does not read as a number.
    std::optional<double> read(const QString& text) const;
    void onTextEdited(const QString& text);
    void commitText();

    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 99;
    bool takesFractions_ = false;
};

}  // namespace quillory::controls
