#include "views/day_refresh.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/format_settings.h"
#include "datetime/number_text.h"
#include "toolkit/calendar_facts.h"
#include "toolkit/text_helpers.h"
#include "views/field_text.h"
#include "views/time_tab.h"

namespace quillory::views {
namespace {

constexpr DateTime kUnixEpoch = 25569.0;  // 1 January 1970

// The distance from today in whole days, in words.
std::u16string DaysAwayText(DateTime value) {
    if (IsTodayValue(value)) return u"Today";
    const DateTime day = std::trunc(value);
    const DateTime today = TodayValue();
    const std::int32_t n = WholeDaysBetween(day, today);
    if (today >= day) return n == 1 ? u"Yesterday" : DecimalText(n) + u" days gone";
    return n == 1 ? u"Tomorrow" : DecimalText(n) + u" days to go";
}

// The weeks after the day's week in its own ISO week-numbering year, which at the turn of the
// year is the neighbouring calendar year: 31 December 2012 (week 1 of 2013) has 51 left.
std::int32_t IsoWeeksLeft(DateTime value) {
    return IsoWeeksInYear(IsoWeekDate(value).year) - IsoWeek(value);
}

// Whole seconds from 1 January 1970 00:00, time of day included, no zone offset.
std::int64_t UnixSeconds(DateTime value) {
    const std::int64_t s = WholeSecondsBetween(kUnixEpoch, value);
    return value < kUnixEpoch ? -s : s;
}

// Year "-W" two-digit week "-" weekday (1 = Monday): 2013-W06-2.
std::u16string IsoWeekDateText(DateTime value) {
    const IsoWeekDateParts iso = IsoWeekDate(value);
    return DecimalText(iso.year) + u"-W" + PadLeft(DecimalText(iso.week), 2, u'0') + u"-" +
           DecimalText(iso.weekday);
}

}  // namespace

void Calendar1DayChange(Form& form) {
    // A fresh record each pass, so a change of the user's short date shows at once.
    const TFormatSettings locale = LocaleFormatSettings();
    const auto v = [&form] { return form.Calendar1->value(); };
    const DateParts day = SplitDate(v());
    SetText(form.edCentury, OrdinalText(CenturyOf(day.year / 100.0)) + u" Century");
    SetText(form.edDate, FormatDateValue(u"dddd, dd mmmm yyyy", v()));
    SetText(form.edShortDate, FormatDateValue(locale.ShortDateFormat, v()));
    SetText(form.ed1stMonYear, FormatDateValue(u"d mmmm yyyy", FirstMonday(ComposeDate(day.year, 1, 1))));
    SetText(form.ed1stMonMonth, FormatDateValue(u"d mmmm yyyy", FirstMonday(v())));
    SetText(form.edDaysAway, DaysAwayText(v()));
    SetText(form.edDayofYear, DecimalText(OrdinalDay(v())));
    SetText(form.edWeekofYear, DecimalText(IsoWeek(v())));
    SetText(form.edMonthofYear, DecimalText(MonthPart(v())));
    SetText(form.edweekends, DecimalText(WeekendsInMonth(v())));
    SetText(form.edWeekDaysinMonth,
            FixedText(WeekdaysBetween(ComposeDate(day.year, day.month, 1),
                                      ComposeDate(day.year, day.month, MonthLength(v()))),
                      0));
    SetText(form.edDaysinMonth, DecimalText(MonthLength(v())));
    SetText(form.edDaysLeft, DecimalText(YearLength(YearPart(v())) - OrdinalDay(v())));
    SetText(form.edWeeksLeft, DecimalText(IsoWeeksLeft(v())));
    SetText(form.edMonthsLeft, DecimalText(12 - MonthPart(v())));
    SetText(form.edLeftDayM, DecimalText(MonthLength(v()) - DayPart(v())));
    SetText(form.edInt, FormatDateValue(u"YYY-MM-DD", v()));
    SetText(form.edDigit, FormatDateValue(u"yyyymmdd", v()));
    SetText(form.edUnix, DecimalText(UnixSeconds(v())));
    SetText(form.edSQL, SqlDateText(v()));
    SetText(form.edDelphi, FloatText(ComposeDate(day.year, day.month, day.day)));
    SetText(form.edJulian, FixedText(JulianDay(ComposeDate(day.year, day.month, day.day)), 0));
    SetText(form.edISO8601, IsoWeekDateText(v()));
    btnTimeZoneClick(form);
}

// The main calendar keeps its own time of day; a real change runs its chain (Calendar1Change).
void Calendar2DayChange(Form& form) { form.Calendar1->setDate(form.Calendar2->value()); }

}  // namespace quillory::views
