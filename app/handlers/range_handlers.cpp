// "Range Calcs": the span between the two date-times, and the "Now" buttons.
#include <QButtonGroup>

#include "app/handlers/display_format.h"
#include "app/handlers/handlers.h"
#include "app/handlers/working_days_handlers.h"
#include "app/window/window_sink.h"
#include "datetime/clock.h"
#include "services/user_locale.h"
#include "views/range_calcs.h"

namespace quillory::app {
namespace {

views::DateTimeBoxes Boxes(const std::array<controls::SpinBox*, 6>& b) {
    return {b[0]->value(), b[1]->value(), b[2]->value(), b[3]->value(), b[4]->value(), b[5]->value()};
}

// The "Now" radio buttons act as push buttons. A checked button of an exclusive group refuses
// to clear, so its group (or its own auto-exclusivity) lets go of it for the moment.
void ClearCheck(QRadioButton* button) {
    QButtonGroup* group = button->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (group) group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(autoExclusive);
    if (group) group->setExclusive(groupExclusive);
}

void NowInto(Form& form, views::RangeSide side, QRadioButton* button) {
    WindowSink sink(form);
    views::DateTimeIntoBoxes(side, NowValue(), sink);
    ClearCheck(button);
}

}  // namespace

void ceStartChange(Form& form) {
    const std::u16string format = DisplayFormat(form);
    const views::RangeInputs in{
        Boxes({form.sbStartYr, form.sbStartMth, form.sbStartDay, form.sbStartHr, form.sbStartMin, form.sbStartSec}),
        Boxes({form.sbEndYr, form.sbEndMth, form.sbEndDay, form.SbEndHr, form.sbEndMin, form.sbEndSec}),
        format,
        services::WindowLocale(),
    };
    WindowSink sink(form);
    views::RangeCalculation(in, sink);
    MeasureWorkingDays(form, in, sink);
}

void rbNowStartClick(Form& form) { NowInto(form, views::RangeSide::Start, form.rbNowStart); }

void rbNowEndClick(Form& form) { NowInto(form, views::RangeSide::End, form.rbNowEnd); }

void RangeCalcsTabShown(Form& form) {
    const DateParts date = SplitDate(form.Calendar1->value());
    if (form.sbStartYr->value() == 0) {
        form.sbStartYr->setValue(date.year);
        form.sbStartMth->setValue(date.month);
        form.sbStartDay->setValue(date.day);
    }
    if (form.sbEndYr->value() == 0) {
        form.sbEndYr->setValue(date.year);
        form.sbEndMth->setValue(date.month);
        form.sbEndDay->setValue(date.day);
    }
}

}  // namespace quillory::app
