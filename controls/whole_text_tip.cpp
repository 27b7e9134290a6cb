/*
 * Measures a control's text against its room and, when it does not fit, answers the tooltip event
 * with the whole of it. ShowWholeTextWhenClipped attaches an event filter with a function that
 * casts the widget back to its own type and so picks the matching ClippedText.
 */
#include "controls/whole_text_tip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include "controls/isolating_label.h"

namespace quillory::controls {
namespace {

constexpr int kLineEditGap = 2;  // QLineEdit's own gap on each side of its text

// Answers the tooltip events of one control with its clipped text.
class WholeTextTip : public QObject {
public:
    // The control becomes the filter's QObject parent and deletes it, so callers keep no pointer.
    WholeTextTip(QWidget* control, QString (*clipped)(const QWidget&)) : QObject(control), clipped_(clipped) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        auto* control = static_cast<QWidget*>(watched);
        const QString text = clipped_(*control);
        if (text.isEmpty()) return false;  // the control's own tooltip, if it has one
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, control);
        // True ends the event here, so the control does not go on to handle it itself.
        return true;
    }

private:
    QString (*clipped_)(const QWidget&);
};

}  // namespace

int TextRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    // Contents 100 wide with text margins of 3 on each side leave 100 - 6 - 4 = 90.
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditGap;
}

QString ClippedText(const QLineEdit& edit) {
    // The text as displayed: a password edit is measured, and shown in the tooltip, as its mask
    // characters.
    const QString text = edit.displayText();
    return edit.fontMetrics().horizontalAdvance(text) > TextRoom(edit) ? text : QString();
}

QString ClippedText(const QLabel& label) {
    // A label that isolates parts of its text is read as it shows them.
    const auto* isolating = qobject_cast<const IsolatingLabel*>(&label);
    const QString text = isolating ? isolating->shownText() : label.text();
    // An unset indent is -1; without the max it would widen the room by a pixel.
    const int room = label.contentsRect().width() - 2 * label.margin() - std::max(label.indent(), 0);
    return label.fontMetrics().horizontalAdvance(text) > room ? text : QString();
}

void ShowWholeTextWhenClipped(QLineEdit* edit) {
    new WholeTextTip(edit, [](const QWidget& w) { return ClippedText(static_cast<const QLineEdit&>(w)); });
}

void ShowWholeTextWhenClipped(QLabel* label) {
    new WholeTextTip(label, [](const QWidget& w) { return ClippedText(static_cast<const QLabel&>(w)); });
}

}  // namespace quillory::controls
