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

// Every field, one row each, in reading order: FACT(control, kind, place, key, number, caption)
// for a result, INPUT(control, place) for a box a pass fills for the user to edit (always a
// Number). The enum, the table below and the window's controls of the fields
// (app/window/control_table.cpp) are all made from this list.
#define QUILLORY_FIELDS(FACT, INPUT) \
    /* The year panel, in reading order. */                                                                              \
    FACT(edCentury,          Text,  YearPanel,      "century",                  Txt, "Century")                          \
    FACT(cbLeapYear,         Check, YearPanel,      "leap_year",                Txt, "Leap Year")                        \
    FACT(edRoman,            Text,  YearPanel,      "roman_numeral",            Txt, "Year in Roman Numerals")           \
    FACT(edFirst,            Text,  YearPanel,      "first_day_of_year",        Txt, "First Day of the Year")            \
    FACT(ed1stMonYear,       Text,  YearPanel,      "first_monday_of_year",     Txt, "First Monday (Year)")              \
    FACT(edLast,             Text,  YearPanel,      "last_day_of_year",         Txt, "Last Day of the Year")             \
    FACT(ed1stMonMonth,      Text,  YearPanel,      "first_monday_of_month",    Txt, "First Monday (Month)")             \
    /* Tab "Date". */                                                                                                    \
    FACT(edDate,             Text,  DateTab,        "long_date",                Txt, "Date")                             \
    FACT(edDaysAway,         Text,  DateTab,        "days_away",                Txt, "Days Away")                        \
    FACT(edShortDate,        Text,  DateTab,        "short_date",               Txt, "Short Date")                       \
    FACT(edDaysinYear,       Text,  DateTab,        "days_in_year",             Num, "Days in the Year")                 \
    FACT(edDayofYear,        Text,  DateTab,        "day_of_year",              Num, "Day of the Year")                  \
    FACT(edLeftDayM,         Text,  DateTab,        "days_left_in_month",       Num, "Days Left in Month")               \
    FACT(edDaysLeft,         Text,  DateTab,        "days_left_in_year",        Num, "Days Left in the Year")            \
    FACT(edWeeksinYear,      Text,  DateTab,        "weeks_in_year",            Num, "Weeks in the Year")                \
    FACT(edWeekofYear,       Text,  DateTab,        "iso_week",                 Num, "Week of the Year")                 \
    FACT(edWeeksLeft,        Text,  DateTab,        "weeks_left_in_year",       Num, "Weeks Left in the Year")           \
    FACT(edMonthsinYear,     Text,  DateTab,        "months_in_year",           Num, "Months in the Year")               \
    FACT(edMonthofYear,      Text,  DateTab,        "month_of_year",            Num, "Month of the Year")                \
    FACT(edMonthsLeft,       Text,  DateTab,        "months_left_in_year",      Num, "Months Left in the Year")          \
    FACT(edWeekDaysinMonth,  Text,  DateTab,        "weekdays_in_month",        Num, "Weekdays in Month")                \
    FACT(edDaysinMonth,      Text,  DateTab,        "days_in_month",            Num, "Days in Month")                    \
    FACT(edweekends,         Text,  DateTab,        "weekends_in_month",        Num, "Weekends in Month")                \
    /* Tab " Standards". */                                                                                              \
    FACT(edDigit,            Text,  StandardsTab,   "compact_date",             Txt, "Digit")                            \
    FACT(edInt,              Text,  StandardsTab,   "date",                     Txt, "International")                    \
    FACT(edSQL,              Text,  StandardsTab,   "sql_date",                 Txt, "SQL")                              \
    FACT(edUnix,             Text,  StandardsTab,   "unix_time",                Num, "UNIX")                             \
    FACT(edDelphi,           Text,  StandardsTab,   "serial_day",               Num, "Delphi")                           \
    FACT(edISO8601,          Text,  StandardsTab,   "iso_week_date",            Txt, "ISO 8601")                         \
    FACT(edJulian,           Text,  StandardsTab,   "julian_day",               Num, "Julian")                           \
    /* Tab "Dates". */                                                                                                   \
    FACT(edNewYears,         Text,  DatesTab,       "new_year",                 Txt, "New Years")                        \
    FACT(edD2NY,             Text,  DatesTab,       "days_until_new_year",      Num, "Days Until Next New Years")        \
    FACT(edGFriday,          Text,  DatesTab,       "good_friday",              Txt, "Good Friday")                      \
    FACT(ed2GF,              Text,  DatesTab,       "days_until_good_friday",   Num, "Days Until Next Good Friday")      \
    FACT(edEaster,           Text,  DatesTab,       "easter_sunday",            Txt, "Easter Sunday")                    \
    FACT(edD2Easter,         Text,  DatesTab,       "days_until_easter_sunday", Num, "Days Until Next Easter Sunday")    \
    FACT(edHalloween,        Text,  DatesTab,       "halloween",                Txt, "Halloween")                        \
    FACT(edD2Halloween,      Text,  DatesTab,       "days_until_halloween",     Num, "Days Until Next Halloween")        \
    FACT(edChristmas,        Text,  DatesTab,       "christmas",                Txt, "Christmas")                        \
    FACT(edD2XMas,           Text,  DatesTab,       "days_until_christmas",     Num, "Days Until Next Christmas")        \
    FACT(mem13,              Lines, DatesTab,       "friday_13ths",             Txt, "Friday 13th")                      \
    FACT(memNxt,             Lines, DatesTab,       "dates_next_year",          Txt, "Dates Next Year (if passed)")      \
    FACT(memQuarters,        Lines, DatesTab,       "quarters",                 Txt, "Quarters")                         \
    /* Tab "Range Calcs". */                                                                                             \
    FACT(lblStartDate,       Text,  RangeCalcsTab,  "start_date",               Txt, "Start Date")                       \
    FACT(lblEndDate,         Text,  RangeCalcsTab,  "end_date",                 Txt, "End Date")                         \
    FACT(edZodiac,           Text,  RangeCalcsTab,  "zodiac_sign",              Txt, "Zodiac Sign")                      \
    FACT(edDaysBetween,      Text,  RangeCalcsTab,  "days_between",             Num, "Days Between")                     \
    FACT(edDaySpan,          Text,  RangeCalcsTab,  "day_span",                 Num, "Day Span")                         \
    FACT(edWeeksBetween,     Text,  RangeCalcsTab,  "weeks_between",            Num, "Weeks Between")                    \
    FACT(edWeekSpan,         Text,  RangeCalcsTab,  "week_span",                Num, "Week Span")                        \
    FACT(edMonthsBetween,    Text,  RangeCalcsTab,  "months_between",           Num, "Months Between")                   \
    FACT(edMonthSpan,        Text,  RangeCalcsTab,  "month_span",               Num, "Month Span")                       \
    FACT(edYearsBetween,     Text,  RangeCalcsTab,  "years_between",            Num, "Years Between")                    \
    FACT(edYearSpan,         Text,  RangeCalcsTab,  "year_span",                Num, "Year Span")                        \
    FACT(edWeekDays,         Text,  RangeCalcsTab,  "weekdays",                 Num, "Weekdays")                         \
    FACT(edHours,            Text,  RangeCalcsTab,  "hours",                    Num, "Hours")                            \
    FACT(edMinutes,          Text,  RangeCalcsTab,  "minutes",                  Num, "Minutes")                          \
    FACT(edSeconds,          Text,  RangeCalcsTab,  "seconds",                  Num, "Seconds")                          \
    FACT(edAge,              Text,  RangeCalcsTab,  "age",                      Txt, "Age")                              \
    INPUT(sbStartYr, RangeCalcsTab) INPUT(sbStartMth, RangeCalcsTab) INPUT(sbStartDay, RangeCalcsTab)                    \
    INPUT(sbStartHr, RangeCalcsTab) INPUT(sbStartMin, RangeCalcsTab) INPUT(sbStartSec, RangeCalcsTab)                    \
    INPUT(sbEndYr, RangeCalcsTab) INPUT(sbEndMth, RangeCalcsTab) INPUT(sbEndDay, RangeCalcsTab)                          \
    INPUT(SbEndHr, RangeCalcsTab) INPUT(sbEndMin, RangeCalcsTab) INPUT(sbEndSec, RangeCalcsTab)                          \
    FACT(edWorkingDays,      Text,  RangeCalcsTab,  "working_days",             Num, "Working Days")                     \
    FACT(edHolidays,         Text,  RangeCalcsTab,  "holidays_on_working_days", Num, "Holidays")                         \
    FACT(memHolidays,        Lines, RangeCalcsTab,  "holiday_list",             Txt, "Holidays on Working Days")         \
    FACT(edDaysInclusive,    Text,  RangeCalcsTab,  "days_inclusive",           Num, "Days (inclusive)")                 \
    /* Tab "Calculations". */                                                                                            \
    FACT(memFind,            Lines, CalculationsTab, "dates",                    Txt, "Weekdays Found")                  \
    /* The clock time the offset was added at; edAddSub shows it with the result. */                                     \
    INPUT(nbHour, CalculationsTab) INPUT(nbMin, CalculationsTab) INPUT(nbSec, CalculationsTab)                           \
    FACT(edAddSub,           Text,  CalculationsTab, "result",                   Txt, "'Subtract from' / 'Add to' Date") \
    FACT(edAddWorkingDays,   Text,  CalculationsTab, "working_days_result",      Txt, "Add working days")                \
    FACT(memSkippedHolidays, Lines, CalculationsTab, "holidays_skipped",         Txt, "Holidays skipped")                \
    /* Tab "Time". */                                                                                                    \
    FACT(edTZName,           Text,  TimeTab,        "zone_name",                Txt, "Time Zone")                        \
    FACT(edTZNameAbb,        Text,  TimeTab,        "zone_abbreviation",        Txt, "Time Zone Abbreviation")           \
    FACT(edTZLocTimeType,    Text,  TimeTab,        "utc_offset",               Txt, "UTC Offset")                       \
    FACT(cbDLSavings,        Check, TimeTab,        "daylight_saving",          Txt, "Is Daylight Savings")              \
    FACT(edUT,               Text,  TimeTab,        "universal_time",           Txt, "Universal Date / Time")            \
    INPUT(HrStart, TimeTab) INPUT(MinStart, TimeTab) INPUT(SecStart, TimeTab) INPUT(HrEnd, TimeTab)                      \
    INPUT(MinEnd, TimeTab) INPUT(SecEnd, TimeTab)                                                                        \
    FACT(edTime,             Text,  TimeTab,        "time_difference",          Txt, "Time Difference")                  \
    /* Tab "Settings". */                                                                                                \
    FACT(edExample,          Text,  SettingsTab,    "format_example",           Txt, "Date Format Example")

enum class Field {
#define QUILLORY_FIELD_NAME(name, ...) name,
    QUILLORY_FIELDS(QUILLORY_FIELD_NAME, QUILLORY_FIELD_NAME)
#undef QUILLORY_FIELD_NAME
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

namespace detail {
inline constexpr bool Num = true;   // the fact's text is a number
inline constexpr bool Txt = false;  // it is words
}  // namespace detail

#define QUILLORY_FACT_INFO(name, kind, place, key, number, caption) \
    FieldInfo{Field::name, #name, FieldKind::kind, Place::place, key, detail::number, caption},
#define QUILLORY_INPUT_INFO(name, place) FieldInfo{Field::name, #name, FieldKind::Number, Place::place, "", false, ""},

// In the order of Field.
inline constexpr FieldInfo kFields[] = {QUILLORY_FIELDS(QUILLORY_FACT_INFO, QUILLORY_INPUT_INFO)};

#undef QUILLORY_INPUT_INFO
#undef QUILLORY_FACT_INFO

inline constexpr std::size_t kFieldCount = std::size(kFields);

constexpr std::size_t IndexOf(Field field) { return static_cast<std::size_t>(field); }
constexpr const FieldInfo& InfoOf(Field field) { return kFields[IndexOf(field)]; }
constexpr bool IsFact(Field field) { return !InfoOf(field).key.empty(); }

// edMonthsinYear's text, which no pass writes: the window shows it from the start.
inline constexpr std::u16string_view kMonthsInYear = u"12";

}  // namespace quillory::views
