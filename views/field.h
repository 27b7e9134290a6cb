#pragma once
// The output fields of the passes, each named after the window's control that shows it, and
// one table of them: the control's object name, the kind of value the field holds, where the
// window shows it, and, for a fact (a result the window shows; the boxes a pass fills for the
// user to edit are inputs, not facts), how a text, CSV or JSON sheet names it. A sink that is
// no window (a plain record, a fact sheet) learns here what a field is.
//
// Kinds: Text (an edit's or an output label's text), Number (a spin box's or number box's
// value), Check (a check box's mark), Lines (a memo's lines).
//
// A fact's key is a snake_case English name of the fact, not of the control (edInt's is "date");
// `number` says that its text is a number (in the locale's form: "8,760", "52.1429", "2456329"),
// which JSON writes as a number; its caption is the window's name for it: the words of its
// caption label, completed by its group or column where one caption stands over several fields
// ("Left in the Year" under "Days" is "Days Left in the Year"), as its accessible name says.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quillory::views {

enum class Field {
    // The year panel, in reading order.
    edCentury, cbLeapYear, edRoman, edFirst, ed1stMonYear, edLast, ed1stMonMonth,
    // Tab "Date".
    edDate, edDaysAway, edShortDate, edDaysinYear, edDayofYear, edLeftDayM, edDaysLeft, edWeeksinYear,
    edWeekofYear, edWeeksLeft, edMonthsinYear, edMonthofYear, edMonthsLeft, edWeekDaysinMonth, edDaysinMonth,
    edweekends,
    // Tab " Standards".
    edDigit, edInt, edSQL, edUnix, edDelphi, edISO8601, edJulian,
    // Tab "Dates".
    edNewYears, edD2NY, edGFriday, ed2GF, edEaster, edD2Easter, edHalloween, edD2Halloween, edChristmas,
    edD2XMas, mem13, memNxt, memQuarters,
    // Tab "Range Calcs".
    lblStartDate, lblEndDate, edZodiac, edDaysBetween, edDaySpan, edWeeksBetween, edWeekSpan, edMonthsBetween,
    edMonthSpan, edYearsBetween, edYearSpan, edWeekDays, edHours, edMinutes, edSeconds, edAge,
    sbStartYr, sbStartMth, sbStartDay, sbStartHr, sbStartMin, sbStartSec,
    sbEndYr, sbEndMth, sbEndDay, SbEndHr, sbEndMin, sbEndSec,
    edWorkingDays, edHolidays, memHolidays, edDaysInclusive,
    // Tab "Calculations".
    memFind, nbHour, nbMin, nbSec, edAddSub,
    edAddWorkingDays, memSkippedHolidays,
    // Tab "Time".
    edTZName, edTZNameAbb, edTZLocTimeType, cbDLSavings, edUT, HrStart, MinStart, SecStart, HrEnd, MinEnd, SecEnd,
    edTime,
    // Tab "Settings".
    edExample,
};

enum class FieldKind { Text, Number, Check, Lines };

// Where the window shows a field: the year panel or one of the tabs.
enum class Place { YearPanel, DateTab, StandardsTab, DatesTab, RangeCalcsTab, CalculationsTab, TimeTab, SettingsTab };

// The heading of each place in a fact sheet, in the order of Place: the tab's caption without
// its blanks; the year panel has no caption of its own and is headed by what it shows.
inline constexpr std::array<std::string_view, 8> kPlaceHeadings = {
    "Year", "Date", "Standards", "Dates", "Range Calcs", "Calculations", "Time", "Settings",
};

struct FieldInfo {
    Field field;
    std::string_view objectName;
    FieldKind kind;
    Place place;
    std::string_view key;      // empty: no fact (an input)
    bool number;               // the fact's text is a number
    std::string_view caption;  // the fact's caption, for text sheets
};

#define QUILLORY_FACT(name, kind, place, key, number, caption) \
    FieldInfo{Field::name, #name, FieldKind::kind, Place::place, key, detail::number, caption}
#define QUILLORY_INPUT(name, place) FieldInfo{Field::name, #name, FieldKind::Number, Place::place, "", false, ""}

namespace detail {
inline constexpr bool Num = true;   // the fact's text is a number
inline constexpr bool Txt = false;  // it is words
}  // namespace detail

// In the order of Field.
inline constexpr FieldInfo kFields[] = {
    //            control              kind   place          key                          num caption
    QUILLORY_FACT(edCentury,           Text,  YearPanel,     "century",                   Txt, "Century"),
    QUILLORY_FACT(cbLeapYear,          Check, YearPanel,     "leap_year",                 Txt, "Leap Year"),
    QUILLORY_FACT(edRoman,             Text,  YearPanel,     "roman_numeral",             Txt, "Year in Roman Numerals"),
    QUILLORY_FACT(edFirst,             Text,  YearPanel,     "first_day_of_year",         Txt, "First Day of the Year"),
    QUILLORY_FACT(ed1stMonYear,        Text,  YearPanel,     "first_monday_of_year",      Txt, "First Monday (Year)"),
    QUILLORY_FACT(edLast,              Text,  YearPanel,     "last_day_of_year",          Txt, "Last Day of the Year"),
    QUILLORY_FACT(ed1stMonMonth,       Text,  YearPanel,     "first_monday_of_month",     Txt, "First Monday (Month)"),

    QUILLORY_FACT(edDate,              Text,  DateTab,       "long_date",                 Txt, "Date"),
    QUILLORY_FACT(edDaysAway,          Text,  DateTab,       "days_away",                 Txt, "Days Away"),
    QUILLORY_FACT(edShortDate,         Text,  DateTab,       "short_date",                Txt, "Short Date"),
    QUILLORY_FACT(edDaysinYear,        Text,  DateTab,       "days_in_year",              Num, "Days in the Year"),
    QUILLORY_FACT(edDayofYear,         Text,  DateTab,       "day_of_year",               Num, "Day of the Year"),
    QUILLORY_FACT(edLeftDayM,          Text,  DateTab,       "days_left_in_month",        Num, "Days Left in Month"),
    QUILLORY_FACT(edDaysLeft,          Text,  DateTab,       "days_left_in_year",         Num, "Days Left in the Year"),
    QUILLORY_FACT(edWeeksinYear,       Text,  DateTab,       "weeks_in_year",             Num, "Weeks in the Year"),
    QUILLORY_FACT(edWeekofYear,        Text,  DateTab,       "iso_week",                  Num, "Week of the Year"),
    QUILLORY_FACT(edWeeksLeft,         Text,  DateTab,       "weeks_left_in_year",        Num, "Weeks Left in the Year"),
    QUILLORY_FACT(edMonthsinYear,      Text,  DateTab,       "months_in_year",            Num, "Months in the Year"),
    QUILLORY_FACT(edMonthofYear,       Text,  DateTab,       "month_of_year",             Num, "Month of the Year"),
    QUILLORY_FACT(edMonthsLeft,        Text,  DateTab,       "months_left_in_year",       Num, "Months Left in the Year"),
    QUILLORY_FACT(edWeekDaysinMonth,   Text,  DateTab,       "weekdays_in_month",         Num, "Weekdays in Month"),
    QUILLORY_FACT(edDaysinMonth,       Text,  DateTab,       "days_in_month",             Num, "Days in Month"),
    QUILLORY_FACT(edweekends,          Text,  DateTab,       "weekends_in_month",         Num, "Weekends in Month"),

    QUILLORY_FACT(edDigit,             Text,  StandardsTab,  "compact_date",              Txt, "Digit"),
    QUILLORY_FACT(edInt,               Text,  StandardsTab,  "date",                      Txt, "International"),
    QUILLORY_FACT(edSQL,               Text,  StandardsTab,  "sql_date",                  Txt, "SQL"),
    QUILLORY_FACT(edUnix,              Text,  StandardsTab,  "unix_time",                 Num, "UNIX"),
    QUILLORY_FACT(edDelphi,            Text,  StandardsTab,  "serial_day",                Num, "Delphi"),
    QUILLORY_FACT(edISO8601,           Text,  StandardsTab,  "iso_week_date",             Txt, "ISO 8601"),
    QUILLORY_FACT(edJulian,            Text,  StandardsTab,  "julian_day",                Num, "Julian"),

    QUILLORY_FACT(edNewYears,          Text,  DatesTab,      "new_year",                  Txt, "New Years"),
    QUILLORY_FACT(edD2NY,              Text,  DatesTab,      "days_until_new_year",       Num, "Days Until Next New Years"),
    QUILLORY_FACT(edGFriday,           Text,  DatesTab,      "good_friday",               Txt, "Good Friday"),
    QUILLORY_FACT(ed2GF,               Text,  DatesTab,      "days_until_good_friday",    Num, "Days Until Next Good Friday"),
    QUILLORY_FACT(edEaster,            Text,  DatesTab,      "easter_sunday",             Txt, "Easter Sunday"),
    QUILLORY_FACT(edD2Easter,          Text,  DatesTab,      "days_until_easter_sunday",  Num, "Days Until Next Easter Sunday"),
    QUILLORY_FACT(edHalloween,         Text,  DatesTab,      "halloween",                 Txt, "Halloween"),
    QUILLORY_FACT(edD2Halloween,       Text,  DatesTab,      "days_until_halloween",      Num, "Days Until Next Halloween"),
    QUILLORY_FACT(edChristmas,         Text,  DatesTab,      "christmas",                 Txt, "Christmas"),
    QUILLORY_FACT(edD2XMas,            Text,  DatesTab,      "days_until_christmas",      Num, "Days Until Next Christmas"),
    QUILLORY_FACT(mem13,               Lines, DatesTab,      "friday_13ths",              Txt, "Friday 13th"),
    QUILLORY_FACT(memNxt,              Lines, DatesTab,      "dates_next_year",           Txt, "Dates Next Year (if passed)"),
    QUILLORY_FACT(memQuarters,         Lines, DatesTab,      "quarters",                  Txt, "Quarters"),

    QUILLORY_FACT(lblStartDate,        Text,  RangeCalcsTab, "start_date",                Txt, "Start Date"),
    QUILLORY_FACT(lblEndDate,          Text,  RangeCalcsTab, "end_date",                  Txt, "End Date"),
    QUILLORY_FACT(edZodiac,            Text,  RangeCalcsTab, "zodiac_sign",               Txt, "Zodiac Sign"),
    QUILLORY_FACT(edDaysBetween,       Text,  RangeCalcsTab, "days_between",              Num, "Days Between"),
    QUILLORY_FACT(edDaySpan,           Text,  RangeCalcsTab, "day_span",                  Num, "Day Span"),
    QUILLORY_FACT(edWeeksBetween,      Text,  RangeCalcsTab, "weeks_between",             Num, "Weeks Between"),
    QUILLORY_FACT(edWeekSpan,          Text,  RangeCalcsTab, "week_span",                 Num, "Week Span"),
    QUILLORY_FACT(edMonthsBetween,     Text,  RangeCalcsTab, "months_between",            Num, "Months Between"),
    QUILLORY_FACT(edMonthSpan,         Text,  RangeCalcsTab, "month_span",                Num, "Month Span"),
    QUILLORY_FACT(edYearsBetween,      Text,  RangeCalcsTab, "years_between",             Num, "Years Between"),
    QUILLORY_FACT(edYearSpan,          Text,  RangeCalcsTab, "year_span",                 Num, "Year Span"),
    QUILLORY_FACT(edWeekDays,          Text,  RangeCalcsTab, "weekdays",                  Num, "Weekdays"),
    QUILLORY_FACT(edHours,             Text,  RangeCalcsTab, "hours",                     Num, "Hours"),
    QUILLORY_FACT(edMinutes,           Text,  RangeCalcsTab, "minutes",                   Num, "Minutes"),
    QUILLORY_FACT(edSeconds,           Text,  RangeCalcsTab, "seconds",                   Num, "Seconds"),
    QUILLORY_FACT(edAge,               Text,  RangeCalcsTab, "age",                       Txt, "Age"),
    QUILLORY_INPUT(sbStartYr, RangeCalcsTab),  QUILLORY_INPUT(sbStartMth, RangeCalcsTab),
    QUILLORY_INPUT(sbStartDay, RangeCalcsTab), QUILLORY_INPUT(sbStartHr, RangeCalcsTab),
    QUILLORY_INPUT(sbStartMin, RangeCalcsTab), QUILLORY_INPUT(sbStartSec, RangeCalcsTab),
    QUILLORY_INPUT(sbEndYr, RangeCalcsTab),    QUILLORY_INPUT(sbEndMth, RangeCalcsTab),
    QUILLORY_INPUT(sbEndDay, RangeCalcsTab),   QUILLORY_INPUT(SbEndHr, RangeCalcsTab),
    QUILLORY_INPUT(sbEndMin, RangeCalcsTab),   QUILLORY_INPUT(sbEndSec, RangeCalcsTab),
    QUILLORY_FACT(edWorkingDays,       Text,  RangeCalcsTab, "working_days",              Num, "Working Days"),
    QUILLORY_FACT(edHolidays,          Text,  RangeCalcsTab, "holidays_on_working_days",  Num, "Holidays"),
    QUILLORY_FACT(memHolidays,         Lines, RangeCalcsTab, "holiday_list",              Txt, "Holidays on Working Days"),
    QUILLORY_FACT(edDaysInclusive,     Text,  RangeCalcsTab, "days_inclusive",            Num, "Days (inclusive)"),

    QUILLORY_FACT(memFind,             Lines, CalculationsTab, "dates",                   Txt, "Weekdays Found"),
    // The clock time the offset was added at; edAddSub shows it with the result.
    QUILLORY_INPUT(nbHour, CalculationsTab), QUILLORY_INPUT(nbMin, CalculationsTab),
    QUILLORY_INPUT(nbSec, CalculationsTab),
    QUILLORY_FACT(edAddSub,            Text,  CalculationsTab, "result",                  Txt, "'Subtract from' / 'Add to' Date"),
    QUILLORY_FACT(edAddWorkingDays,    Text,  CalculationsTab, "working_days_result",     Txt, "Add working days"),
    QUILLORY_FACT(memSkippedHolidays,  Lines, CalculationsTab, "holidays_skipped",        Txt, "Holidays skipped"),

    QUILLORY_FACT(edTZName,            Text,  TimeTab,       "zone_name",                 Txt, "Time Zone"),
    QUILLORY_FACT(edTZNameAbb,         Text,  TimeTab,       "zone_abbreviation",         Txt, "Time Zone Abbreviation"),
    QUILLORY_FACT(edTZLocTimeType,     Text,  TimeTab,       "utc_offset",                Txt, "UTC Offset"),
    QUILLORY_FACT(cbDLSavings,         Check, TimeTab,       "daylight_saving",           Txt, "Is Daylight Savings"),
    QUILLORY_FACT(edUT,                Text,  TimeTab,       "universal_time",            Txt, "Universal Date / Time"),
    QUILLORY_INPUT(HrStart, TimeTab), QUILLORY_INPUT(MinStart, TimeTab), QUILLORY_INPUT(SecStart, TimeTab),
    QUILLORY_INPUT(HrEnd, TimeTab),   QUILLORY_INPUT(MinEnd, TimeTab),   QUILLORY_INPUT(SecEnd, TimeTab),
    QUILLORY_FACT(edTime,              Text,  TimeTab,       "time_difference",           Txt, "Time Difference"),

    QUILLORY_FACT(edExample,           Text,  SettingsTab,   "format_example",            Txt, "Date Format Example"),
};

#undef QUILLORY_INPUT
#undef QUILLORY_FACT

inline constexpr std::size_t kFieldCount = std::size(kFields);

constexpr std::size_t IndexOf(Field field) { return static_cast<std::size_t>(field); }
constexpr const FieldInfo& InfoOf(Field field) { return kFields[IndexOf(field)]; }
constexpr bool IsFact(Field field) { return !InfoOf(field).key.empty(); }

// edMonthsinYear's text, which no pass writes: the window shows it from the start.
inline constexpr std::u16string_view kMonthsInYear = u"12";

namespace detail {
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (IndexOf(kFields[i].field) != i) return false;
    }
    return IndexOf(Field::edExample) + 1 == kFieldCount;
}
}  // namespace detail
static_assert(detail::InEnumOrder(), "kFields lists every field once, in the order of Field");

}  // namespace quillory::views
