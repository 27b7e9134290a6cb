#include "app/window/accessibility.h"

#include <QCalendarWidget>

#include "app/window/control_table.h"
#include "app/window/tab_order.h"

namespace quillory::app {
namespace {

// The calendar's own bar: its arrows show no text.
void NameCalendarParts(controls::MonthCalendar* calendar, const QString& name) {
    calendar->grid()->setAccessibleName(name);
    const struct {
        const char16_t* part;
        const char16_t* name;
    } parts[] = {
        {u"prevMonth", u"Previous Month"}, {u"nextMonth", u"Next Month"}, {u"monthButton", u"Month"},
        {u"yearEdit", u"Year"},            {u"todayButton", u"Today"},
    };
    for (const auto& p : parts) {
        if (auto* w = calendar->findChild<QWidget*>(QString::fromUtf16(p.part))) {
            w->setAccessibleName(name + QStringLiteral(" ") + QString::fromUtf16(p.name));
        }
    }
}

// Read-only texts can be selected and copied with the keyboard too (the edits already can).
void MakeSelectableByKeyboard(Form& f) {
    for (controls::Memo* memo : {f.mem13, f.memNxt, f.memQuarters}) {
        memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    // The two dates of "Range Calcs" are results shown in labels: the Tab key stops at them.
    for (QLabel* label : {f.lblStartDate, f.lblEndDate}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setFocusPolicy(Qt::StrongFocus);
    }
    // The one memo the user can type into would otherwise keep the Tab key for itself.
    f.memFind->setTabChangesFocus(true);
}

}  // namespace

void ApplyAccessibility(Form& f) {
    for (const ControlRow& row : ControlTable()) {
        QWidget* control = row.control(f);
        if (row.accessibleName) {
            const QString name = QString::fromUtf16(row.accessibleName);
            // A label is named by the text it shows: an output label's name describes it instead.
            if (IsLabel(row.kind)) {
                control->setAccessibleDescription(name);
            } else {
                control->setAccessibleName(name);
            }
            if (auto* calendar = qobject_cast<controls::MonthCalendar*>(control)) NameCalendarParts(calendar, name);
        }
        // The caption becomes the control's buddy: screen readers announce a combo box by its
        // entry and find its caption through that link.
        if (row.captionLabel) row.captionLabel(f)->setBuddy(control);
    }
    MakeSelectableByKeyboard(f);
    ApplyTabOrder(f);
}

}  // namespace quillory::app
