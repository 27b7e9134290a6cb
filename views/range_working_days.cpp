/*
 * Turns the two sides' boxes into one span and writes its working-day figures to the sink.
 * SpanOfBoxes comes first: it settles the order of the days, which RangeWorkingDays takes as given
 * and does not check again. The counts and the holiday list then share the same span, week and
 * holidays, so they agree with each other.
 */
#include "views/range_working_days.h"

#include <cmath>

#include "datetime/number_text.h"
#include "toolkit/working_days.h"
#include "views/holiday_lines.h"

namespace quillory::views {

std::optional<MeasuredSpan> SpanOfBoxes(const TFormatSettings& locale, const DateTimeBoxes& start,
                                        const DateTimeBoxes& end) {
    const MeasuredSpan span{ComposeBoxes(locale, start), ComposeBoxes(locale, end)};
    // Two times on one day pass in either order: 15:00 to 09:00 is still a span.
    if (CompareDays(span.start, span.end) == 1) return std::nullopt;
    return span;
}

void RangeWorkingDays(const RangeWorkingDaysInputs& in, Sink& sink) {
    const EndDate endDate = in.includeEndDate ? EndDate::Included : EndDate::Excluded;
    const DateTime firstDay = std::trunc(in.span.start);
    const DateTime endDay = std::trunc(in.span.end);
    const auto count = [&](Field field, double value) { sink.Text(field, GroupedText(in.locale, value, 0)); };
    count(Field::edWorkingDays, WorkingDaysBetween(in.span.start, in.span.end, in.week, in.holidays, endDate, in.days));
    count(Field::edHolidays, HolidayDaysBetween(in.span.start, in.span.end, in.week, in.holidays, endDate, in.days));
    // The list takes both ends as included, so an end date left out is stepped back: from the 1st
    // to the 5th it stops at the 4th.
    const DateTime lastDay = in.includeEndDate ? endDay : endDay - 1;
    sink.SetLines(Field::memHolidays,
                  HolidayLines(firstDay, lastDay, in.week, in.holidays, in.displayFormat, in.locale, in.days));
    if (in.includeEndDate) {
        // The 1st to the 5th gives 5, a single day gives 1.
        count(Field::edDaysInclusive, endDay - firstDay + 1);
    } else {
        sink.Text(Field::edDaysInclusive, u"");
    }
}

std::u16string_view WorkingDaysRule(bool includeEndDate) {
    return includeEndDate ? u"Working days from the start date to the end date, both counted as WeekDays counts them, "
                            u"less the holidays"
                          : u"Working days from the start date to the day before the end date (WeekDays counts the "
                            u"end date too), less the holidays";
}

}  // namespace quillory::views
