/*
 * Checks a typed year, moves the picked day into it and writes the fields that depend on the year.
 * YearRefresh reads the number from the year text once and derives the holidays, the Friday the
 * 13th list, the quarters and the first and last day from it. The zodiac sign, the example and the
 * year's lengths follow the picked day instead, so the two groups can describe different years.
 */
#include "views/year_refresh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "datetime/date_format.h"
#include "toolkit/calendar_facts.h"
#include "toolkit/date_lists.h"
#include "toolkit/integer_text.h"
#include "toolkit/serial_days.h"
#include "toolkit/text_helpers.h"
#include "views/field_text.h"
#include "views/holidays.h"

namespace quillory::views {
namespace {

void ShowQuarters(const YearInputs& in, int year, Sink& sink) {
    const TFormatSettings& locale = in.locale.shared;
    // The lines are added one by one, so without this the last refresh's quarters would stay above
    // the new ones.
    sink.ClearLines(Field::memQuarters);
    // The quarter is the picked day's, while the dates below it belong to the year passed in.
    sink.AddLine(Field::memQuarters, u"Current Quarter: " + OrdinalText(QuarterOf(in.picked)));
    for (std::uint8_t q = 1; q <= 4; ++q) {
        sink.AddLine(Field::memQuarters, DecimalText(q) + u":   " +
                                             FormatDateValue(locale, in.displayFormat, QuarterFirstDay(q, year)) +
                                             u" - " + FormatDateValue(locale, in.displayFormat, QuarterLastDay(q, year)));
    }
}

}  // namespace

// The length is tested beside the value, so 1629 is the first year accepted and "01700" is
// refused.
bool YearAccepted(std::u16string_view yearText, double yearValue) { return yearText.size() == 4 && yearValue > 1628; }

std::u16string_view RefusedYearNotice(std::u16string_view yearText, double yearValue) {
    // Text of another length gets no notice, so typing is not interrupted: "162" is silent, "1600"
    // gets the notice, "1629" is accepted.
    if (yearText.size() != 4 || YearAccepted(yearText, yearValue)) return {};
    return kRefusedYearNotice;
}

void LeapMark(std::u16string_view yearText, Sink& sink) { sink.Check(Field::cbLeapYear, IsLeapYear(IntegerValue(yearText))); }

// Nothing is returned when the day already lies in that year, so the caller has no move to make.
// Otherwise the result is a date without the picked time of day: 29 February 2024 at 10:00 with
// 2023 gives 28 February 2023.
std::optional<DateTime> DateInBoxYear(DateTime picked, double yearValue) {
    const DateParts day = SplitDate(picked);
    if (day.year == yearValue) return std::nullopt;
    const int year = static_cast<int>(std::trunc(yearValue));
    // 29 February of a common year is the 28th, as the calendar's own month steps clamp.
    return ComposeDate(year, day.month, std::min(day.day, DaysInMonth(day.month, IsLeapYear(year))));
}

void YearRefresh(const YearInputs& in, Sink& sink) {
    const TFormatSettings& locale = in.locale.shared;
    const auto show = [&](DateTime date) { return FormatDateValue(locale, in.displayFormat, date); };
    const int year = IntegerValue(in.yearText);
    // One set of dates serves the holidays and the first and last day below, so these cannot
    // disagree.
    const YearDates dates = DatesOfYear(year, in.yearText, in.locale);
    sink.Text(Field::edRoman, RomanNumeral(year));
    ShowHolidays(dates, year, in.picked, in.displayFormat, locale, sink, in.leaveOutYear10000);
    sink.SetLines(Field::mem13, FridayThe13thList(locale, in.locale.current, in.displayFormat, in.yearText));
    ShowQuarters(in, year, sink);
    sink.Text(Field::edFirst, show(dates.newYear));
    sink.Text(Field::edLast, show(dates.lastDay));
    // The example shows the picked day, as the custom pattern's preview beside it does.
    sink.Text(Field::edExample, show(std::trunc(in.picked)));
    sink.Text(Field::edZodiac, ZodiacSignOf(in.picked));
    // Both lengths take the picked day's year: a day in 2020 gives 53 weeks and 366 days, whatever
    // year the text holds.
    sink.Text(Field::edWeeksinYear, DecimalText(IsoWeeksInYear(YearPart(in.picked))));
    sink.Text(Field::edDaysinYear, DecimalText(YearLength(YearPart(in.picked))));
}

}  // namespace quillory::views
