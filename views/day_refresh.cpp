#include "views/day_refresh.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "datetime/date_format.h"
#include "datetime/number_text.h"
#include "toolkit/calendar_facts.h"
#include "toolkit/text_helpers.h"
#include "views/field_text.h"

namespace quillory::views {
namespace {

constexpr DateTime kUnixEpoch = 25569.0;  // 1 January 1970

// The distance from today in whole days, in words.
std::u16string DaysAwayText(DateTime value, DateTime today) {
    if (today <= value && value < today + 1) return u"Today";
    const DateTime day = std::trunc(value);
    const std::int32_t n = WholeDaysBetween(day, today);
    if (today >= day) return n == 1 ? u"Yesterday" : DecimalText(n) + u" days gone";
    return n == 1 ? u"Tomorrow" : DecimalText(n) + u" days to go";
}

// The weeks after the day's week in its own ISO week-numbering year, which at the turn of the
// year is the neighbouring calendar year: 31 December 2012 (week 1 of 2013) has 51 left.
std::int32_t IsoWeeksLeft(DateTime value) { return IsoWeeksInYear(IsoWeekDate(value).year) - IsoWeek(value); }

// Whole seconds from 1 January 1970 00:00, time of day included, no zone offset.
std::int64_t UnixSeconds(DateTime value) {
    const std::int64_t s = WholeSecondsBetween(kUnixEpoch, value);
    return value < kUnixEpoch ? -s : s;
}

// Year "-W" two-digit week "-" weekday (1 = Monday): 2013-W06-2.
std::u16string IsoWeekDateText(DateTime value) {
    const IsoWeekDateParts iso = IsoWeekDate(value);
    return DecimalText(iso.year) + u"-W" + PadLeft(DecimalText(iso.week), 2, u'0') + u"-" + DecimalText(iso.weekday);
}

}  // namespace

void DayRefresh(const DayInputs& in, Sink& sink) {
    const TFormatSettings& locale = in.locale.shared;
    const DateTime v = in.picked;
    const DateParts day = SplitDate(v);
    const auto show = [&](std::u16string_view pattern, DateTime value) {
        return FormatDateValue(locale, pattern, value);
    };
    sink.Text(Field::edCentury, OrdinalText(CenturyOf(day.year / 100.0)) + u" Century");
    sink.Text(Field::edDate, show(u"dddd, dd mmmm yyyy", v));
    // The pattern of the user's locale as it is now; names and separators of the shared record.
    sink.Text(Field::edShortDate, show(in.locale.current.ShortDateFormat, v));
    sink.Text(Field::ed1stMonYear, show(u"d mmmm yyyy", FirstMonday(ComposeDate(day.year, 1, 1))));
    sink.Text(Field::ed1stMonMonth, show(u"d mmmm yyyy", FirstMonday(v)));
    sink.Text(Field::edDaysAway, DaysAwayText(v, in.today));
    sink.Text(Field::edDayofYear, DecimalText(OrdinalDay(v)));
    sink.Text(Field::edWeekofYear, DecimalText(IsoWeek(v)));
    sink.Text(Field::edMonthofYear, DecimalText(MonthPart(v)));
    sink.Text(Field::edweekends, DecimalText(WeekendsInMonth(v)));
    sink.Text(Field::edWeekDaysinMonth,
              FixedText(locale,
                        WeekdaysBetween(ComposeDate(day.year, day.month, 1),
                                        ComposeDate(day.year, day.month, MonthLength(v))),
                        0));
    sink.Text(Field::edDaysinMonth, DecimalText(MonthLength(v)));
    sink.Text(Field::edDaysLeft, DecimalText(YearLength(YearPart(v)) - OrdinalDay(v)));
    sink.Text(Field::edWeeksLeft, DecimalText(IsoWeeksLeft(v)));
    sink.Text(Field::edMonthsLeft, DecimalText(12 - MonthPart(v)));
    sink.Text(Field::edLeftDayM, DecimalText(MonthLength(v) - DayPart(v)));
    sink.Text(Field::edInt, show(kInternationalPattern, v));
    sink.Text(Field::edDigit, show(u"yyyymmdd", v));
    sink.Text(Field::edUnix, DecimalText(UnixSeconds(v)));
    sink.Text(Field::edSQL, SqlDateText(v));
    sink.Text(Field::edDelphi, FloatText(locale, ComposeDate(day.year, day.month, day.day)));
    sink.Text(Field::edJulian, FixedText(locale, JulianDay(ComposeDate(day.year, day.month, day.day)), 0));
    sink.Text(Field::edISO8601, IsoWeekDateText(v));
}

}  // namespace quillory::views
