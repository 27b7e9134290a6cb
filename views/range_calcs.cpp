#include "views/range_calcs.h"

#include <array>
#include <cmath>
#include <string>

#include "datetime/date_format.h"
#include "datetime/number_text.h"
#include "toolkit/calendar_difference.h"
#include "toolkit/calendar_facts.h"
#include "views/field_text.h"

namespace quillory::views {
namespace {

using SideFields = std::array<Field, 6>;  // year, month, day, hour, minute, second

// The order must match `parts` in DateTimeIntoBoxes, which pairs the two by index; swapped entries
// would still compile.
constexpr SideFields kStartFields = {Field::sbStartYr,  Field::sbStartMth, Field::sbStartDay,
                                     Field::sbStartHr,  Field::sbStartMin, Field::sbStartSec};
constexpr SideFields kEndFields = {Field::sbEndYr, Field::sbEndMth, Field::sbEndDay,
                                   Field::SbEndHr, Field::sbEndMin, Field::sbEndSec};

// Cuts toward zero instead of rounding, so 59.9 seconds stay 59 and never become 60. The value
// must fit an int.
int IntegerPart(double box) { return static_cast<int>(std::trunc(box)); }

std::u16string AgeText(const AgeBreakdown& a) {
    return DecimalText(a.years) + u" years  " + DecimalText(a.months) + u" months  " + DecimalText(a.days) +
           u" days " + DecimalText(a.hours) + u" hours " + DecimalText(a.minutes) + u" minutes " +
           DecimalText(a.seconds) + u" seconds";
}

}  // namespace

DateTime ComposeBoxes(const TFormatSettings& locale, const DateTimeBoxes& b) {
    return ComposeDateTime(locale, IntegerPart(b.year), IntegerPart(b.month), IntegerPart(b.day), IntegerPart(b.hour),
                           IntegerPart(b.minute), IntegerPart(b.second), 0);
}

void RangeCalculation(const RangeInputs& in, Sink& sink) {
    const DateTime start = ComposeBoxes(in.locale, in.start);
    const DateTime end = ComposeBoxes(in.locale, in.end);
    if (CompareDays(start, end) == 1) {
        sink.Message(u"StartDate must be before the End Date");
        return;
    }
    const auto grouped = [&](Field field, double value, int decimals) {
        sink.Text(field, GroupedText(in.locale, value, decimals));
    };
    sink.Text(Field::lblStartDate, FormatDateValue(in.locale, in.displayFormat, start));
    sink.Text(Field::lblEndDate, FormatDateValue(in.locale, in.displayFormat, end));
    sink.Text(Field::edZodiac, ZodiacSignOf(start));
    grouped(Field::edDaysBetween, WholeDaysBetween(start, end), 0);
    grouped(Field::edDaySpan, DaysSpan(start, end), 0);
    grouped(Field::edWeeksBetween, WholeWeeksBetween(start, end), 0);
    grouped(Field::edWeekSpan, WeeksSpan(start, end), 4);
    grouped(Field::edMonthsBetween, WholeMonthsBetween(start, end), 0);
    grouped(Field::edMonthSpan, MonthsSpan(start, end), 4);
    grouped(Field::edYearsBetween, WholeYearsBetween(start, end), 0);
    grouped(Field::edYearSpan, YearsSpan(start, end), 4);
    grouped(Field::edWeekDays, WeekdaysBetween(start, end), 0);
    grouped(Field::edHours, static_cast<double>(WholeHoursBetween(start, end)), 0);
    grouped(Field::edMinutes, static_cast<double>(WholeMinutesBetween(start, end)), 0);
    grouped(Field::edSeconds, static_cast<double>(WholeSecondsBetween(start, end)), 0);
    // On one day the start may lie after the end; like every count above, the age measures
    // the distance, so it is taken from the earlier moment to the later. Before day 0 a later
    // time of day is a smaller value, so the order is that of the millisecond counts.
    const bool inOrder = MillisecondCount(start) <= MillisecondCount(end);
    sink.Text(Field::edAge, AgeText(inOrder ? AgeParts(start, end) : AgeParts(end, start)));
    // Whole calendar months as age calculators count them, beside the age line's months of
    // 30.4375 days.
    sink.Text(Field::edCalendar, CalendarDifferenceText(CalendarDifferenceOf(start, end)));
}

// Fractions of a second are not written, and ComposeBoxes sets the milliseconds to 0, so a moment
// passed through the boxes comes back in whole seconds.
void DateTimeIntoBoxes(RangeSide side, DateTime value, Sink& sink) {
    const DateTimeParts p = SplitDateTime(value);
    const int parts[6] = {p.year, p.month, p.day, p.hour, p.minute, p.second};
    const SideFields& fields = side == RangeSide::Start ? kStartFields : kEndFields;
    for (int i = 0; i < 6; ++i) sink.Number(fields[i], parts[i]);
}

}  // namespace quillory::views
