#include "controls/spin_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>

#include "services/event_relay.h"
#include "services/user_locale.h"

namespace quillory::controls {
namespace {

QChar decimalSeparator() { return QChar(services::WindowLocale().DecimalSeparator); }

}  // namespace

SpinBox::SpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
    // The text is ours: Qt's own interpretation of it stays off.
    setKeyboardTracking(false);
    setAlignment(Qt::AlignCenter);
    lineEdit()->setText(textFromValue(value_));
    connect(lineEdit(), &QLineEdit::textEdited, this, &SpinBox::onTextEdited);
}

void SpinBox::setValue(double value) {
    if (change(value)) {
        services::Propagate();
    } else if (text() != textFromValue(value_)) {
        lineEdit()->setText(textFromValue(value_));  // same value: shown again, nothing raised
    }
}

void SpinBox::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, minimum_, maximum_);
    lineEdit()->setText(textFromValue(value_));
    updateGeometry();
}

void SpinBox::setTakesFractions(bool takesFractions) {
    takesFractions_ = takesFractions;
    value_ = cut(value_);
    lineEdit()->setText(textFromValue(value_));
}

QString SpinBox::textFromValue(double value) const {
    if (!takesFractions_ || value == std::trunc(value)) {
        return QString::number(static_cast<long long>(std::trunc(value)));
    }
    QString text = QString::number(value, 'f', 2);
    return text.replace(QLatin1Char('.'), decimalSeparator());
}

void SpinBox::stepBy(int steps) { change(value_ + steps); }

QSize SpinBox::sizeHint() const {
    ensurePolished();
    const QFontMetrics fm(fontMetrics());
    int w = 0;
    for (double v : {minimum_, maximum_, takesFractions_ ? maximum_ - 0.01 : maximum_}) {
        w = std::max(w, fm.horizontalAdvance(textFromValue(v)));
    }
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize content(w + 4, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

QSize SpinBox::minimumSizeHint() const { return sizeHint(); }

QValidator::State SpinBox::validate(QString& input, int& /*pos*/) const {
    bool seenSeparator = false;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        if (c.isDigit() && c.unicode() < 128) continue;
        if (c == QLatin1Char('-') && i == 0 && minimum_ < 0) continue;
        if (takesFractions_ && !seenSeparator && (c == decimalSeparator() || c == QLatin1Char('.'))) {
            seenSeparator = true;
            continue;
        }
        return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinBox::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (value_ < maximum_) enabled |= StepUpEnabled;
    if (value_ > minimum_) enabled |= StepDownEnabled;
    return enabled;
}

// Cut toward zero to two decimals (whole numbers for a whole box); the tiny bias keeps values
// such as 0.29, stored as 0.28999..., at their own hundredth.
double SpinBox::cut(double value) const {
    const double scale = takesFractions_ ? 100.0 : 1.0;
    const double scaled = value * scale;
    return std::trunc(scaled + (scaled >= 0 ? 1e-9 : -1e-9)) / scale;
}

bool SpinBox::change(double value) {
    value = std::clamp(cut(value), minimum_, maximum_);
    if (value == value_) return false;
    value_ = value;
    lineEdit()->setText(textFromValue(value_));
    Q_EMIT valueChanged();
    return true;
}

std::optional<double> SpinBox::read(const QString& text) const {
    QString digits = text;
    digits.replace(decimalSeparator(), QLatin1Char('.'));
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    if (point >= 0) digits.truncate(point + 3);  // cut to two decimals before reading
    bool ok = false;
    const double typed = digits.toDouble(&ok);
    // Digits beyond a double's range read as infinity, and are clamped as any large number is.
    if (!ok && !std::isinf(typed)) return std::nullopt;
    return std::clamp(cut(typed), minimum_, maximum_);
}

void SpinBox::onTextEdited(const QString& text) {
    if (const std::optional<double> typed = read(text)) value_ = *typed;
    Q_EMIT valueChanged();
}

void SpinBox::focusOutEvent(QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) commitText();
    QAbstractSpinBox::focusOutEvent(event);
}

void SpinBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) commitText();
    QAbstractSpinBox::keyPressEvent(event);
}

// The value's own text replaces a typed one that differs ("02013", "10000" in a year box).
// Handlers read the text, so the change is raised as a keystroke's would be.
void SpinBox::commitText() {
    if (!read(text())) return;
    const QString own = textFromValue(value_);
    if (text() == own) return;
    lineEdit()->setText(own);
    Q_EMIT valueChanged();
}

}  // namespace quillory::controls
