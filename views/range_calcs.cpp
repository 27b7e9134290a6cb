#include "views/range_calcs.h"

#include <QButtonGroup>

#include <array>
#include <cmath>
#include <string>

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/date_time.h"
#include "datetime/number_text.h"
#include "services/event_relay.h"
#include "services/text.h"
#include "toolkit/calendar_facts.h"
#include "views/display_format.h"

namespace quillory::views {
namespace {

using Boxes = std::array<SpinBox*, 6>;  // year, month, day, hour, minute, second

Boxes StartBoxes(const Form& f) {
    return {f.sbStartYr, f.sbStartMth, f.sbStartDay, f.sbStartHr, f.sbStartMin, f.sbStartSec};
}

Boxes EndBoxes(const Form& f) { return {f.sbEndYr, f.sbEndMth, f.sbEndDay, f.SbEndHr, f.sbEndMin, f.sbEndSec}; }

// The boxes hold fractions; each field takes the integer part, cut toward zero.
int Field(const SpinBox* box) { return static_cast<int>(std::trunc(box->value())); }

DateTime Compose(const Boxes& b) {
    return ComposeDateTime(Field(b[0]), Field(b[1]), Field(b[2]), Field(b[3]), Field(b[4]), Field(b[5]), 0);
}

void Write(QLineEdit* edit, double value, int decimals) { edit->setText(services::qs(GroupedText(value, decimals))); }

QString AgeText(const AgeBreakdown& a) {
    return QStringLiteral("%1 years  %2 months  %3 days %4 hours %5 minutes %6 seconds")
        .arg(a.years)
        .arg(a.months)
        .arg(a.days)
        .arg(a.hours)
        .arg(a.minutes)
        .arg(a.seconds);
}

// Fills the six boxes from one clock reading; the millisecond is dropped.
void FillFromClock(const Boxes& b) {
    const DateTimeParts now = SplitDateTime(NowValue());
    const int fields[6] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    for (int i = 0; i < 6; ++i) b[i]->setValue(fields[i]);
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

}  // namespace

void ceStartChange(Form& form) {
    const DateTime start = Compose(StartBoxes(form));
    const DateTime end = Compose(EndBoxes(form));
    if (CompareDays(start, end) == 1) {
        services::ShowMessage(u"StartDate must be before the End Date");
        return;
    }
    const std::u16string pattern = DisplayFormat(form);
    form.lblStartDate->setText(services::qs(FormatDateValue(pattern, start)));
    form.lblEndDate->setText(services::qs(FormatDateValue(pattern, end)));
    form.edZodiac->setText(services::qs(ZodiacSignOf(start)));
    Write(form.edDaysBetween, WholeDaysBetween(start, end), 0);
    Write(form.edDaySpan, DaysSpan(start, end), 0);
    Write(form.edWeeksBetween, WholeWeeksBetween(start, end), 0);
    Write(form.edWeekSpan, WeeksSpan(start, end), 4);
    Write(form.edMonthsBetween, WholeMonthsBetween(start, end), 0);
    Write(form.edMonthSpan, MonthsSpan(start, end), 4);
    Write(form.edYearsBetween, WholeYearsBetween(start, end), 0);
    Write(form.edYearSpan, YearsSpan(start, end), 4);
    Write(form.edWeekDays, WeekdaysBetween(start, end), 0);
    Write(form.edHours, static_cast<double>(WholeHoursBetween(start, end)), 0);
    Write(form.edMinutes, static_cast<double>(WholeMinutesBetween(start, end)), 0);
    Write(form.edSeconds, static_cast<double>(WholeSecondsBetween(start, end)), 0);
    // On one day the start may lie after the end; like every count above, the age measures
    // the distance, so it is taken from the earlier moment to the later. Before day 0 a later
    // time of day is a smaller value, so the order is that of the millisecond counts.
    const bool inOrder = MillisecondCount(start) <= MillisecondCount(end);
    form.edAge->setText(AgeText(inOrder ? AgeParts(start, end) : AgeParts(end, start)));
}

void rbNowStartClick(Form& form) {
    FillFromClock(StartBoxes(form));
    ClearCheck(form.rbNowStart);
}

void rbNowEndClick(Form& form) {
    FillFromClock(EndBoxes(form));
    ClearCheck(form.rbNowEnd);
}

}  // namespace quillory::views
