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

// Every field, one row each, in reading order: FACT(name, control, place, key, number, caption)
// for a result, INPUT(name, control, place) for a box a pass fills for the user to edit (a
// Number). `control` is the kind of window control that shows it, which says the field's kind
// (FieldKindOf). The enum, the table below, the window's form members of the fields
// (app/window/form.h) and the checks of their rows in app/window/control_table.cpp are all
// made from this list.
#define QUILLORY_FIELDS(FACT, INPUT)                                                                                        \
    /* The year panel, in reading order. */                                                                                 \
    FACT(edCentury,          Edit,     YearPanel,       "century",                  Txt, "Century")                         \
    FACT(cbLeapYear,         CheckBox, YearPanel,       "leap_year",                Txt, "Leap Year")                       \
    FACT(edRoman,            Edit,     YearPanel,       "roman_numeral",            Txt, "Year in Roman Numerals")          \
    FACT(edFirst,            Edit,     YearPanel,       "first_day_of_year",        Txt, "First Day of the Year")           \
    FACT(ed1stMonYear,       Edit,     YearPanel,       "first_monday_of_year",     Txt, "First Monday (Year)")             \
    FACT(edLast,             Edit,     YearPanel,       "last_day_of_year",         Txt, "Last Day of the Year")            \
    FACT(ed1stMonMonth,      Edit,     YearPanel,       "first_monday_of_month",    Txt, "First Monday (Month)")            \
    /* Tab "Date". */                                                                                                       \
    FACT(edDate,             Edit,     DateTab,         "long_date",                Txt, "Date")                            \
    FACT(edDaysAway,         Edit,     DateTab,         "days_away",                Txt, "Days Away")                       \
    FACT(edShortDate,        Edit,     DateTab,         "short_date",               Txt, "Short Date")                      \
    FACT(edDaysinYear,       Edit,     DateTab,         "days_in_year",             Num, "Days in the Year")                \
    FACT(edDayofYear,        Edit,     DateTab,         "day_of_year",              Num, "Day of the Year")                 \
    FACT(edLeftDayM,         Edit,     DateTab,         "days_left_in_month",       Num, "Days Left in Month")              \
    FACT(edDaysLeft,         Edit,     DateTab,         "days_left_in_year",        Num, "Days Left in the Year")           \
    FACT(edWeeksinYear,      Edit,     DateTab,         "weeks_in_year",            Num, "Weeks in the Year")               \
    FACT(edWeekofYear,       Edit,     DateTab,         "iso_week",                 Num, "Week of the Year")                \
    FACT(edWeeksLeft,        Edit,     DateTab,         "weeks_left_in_year",       Num, "Weeks Left in the Year")          \
    FACT(edMonthsinYear,     Edit,     DateTab,         "months_in_year",           Num, "Months in the Year")              \
    FACT(edMonthofYear,      Edit,     DateTab,         "month_of_year",            Num, "Month of the Year")               \
    FACT(edMonthsLeft,       Edit,     DateTab,         "months_left_in_year",      Num, "Months Left in the Year")         \
    FACT(edWeekDaysinMonth,  Edit,     DateTab,         "weekdays_in_month",        Num, "Weekdays in Month")               \
    FACT(edDaysinMonth,      Edit,     DateTab,         "days_in_month",            Num, "Days in Month")                   \
    FACT(edweekends,         Edit,     DateTab,         "weekends_in_month",        Num, "Weekends in Month")               \
    /* Tab "Date", in its free space: the day in the calendars of the world (kWorldCalendars' order). */           \
    FACT(edCalJulian,        Edit,     DateTab,         "calendar_julian",          Txt, "Julian Calendar")                 \
    FACT(edCalHebrew,        Edit,     DateTab,         "calendar_hebrew",          Txt, "Hebrew Calendar")                 \
    FACT(edCalIslamicCivil,  Edit,     DateTab,         "calendar_islamic_civil",   Txt, "Islamic Calendar (civil)")        \
    FACT(edCalIslamicUmmAlQura, Edit,   DateTab,         "calendar_islamic_umalqura", Txt, "Islamic Calendar (Umm al-Qura)") \
    FACT(edCalIslamicTabular, Edit,    DateTab,         "calendar_islamic_tbla",    Txt, "Islamic Calendar (tabular)")      \
    FACT(edCalPersian,       Edit,     DateTab,         "calendar_persian",         Txt, "Persian Calendar")                \
    FACT(edCalChinese,       Edit,     DateTab,         "calendar_chinese",         Txt, "Chinese Calendar")                \
    FACT(edCalDangi,         Edit,     DateTab,         "calendar_dangi",           Txt, "Dangi Calendar")                  \
    FACT(edCalCoptic,        Edit,     DateTab,         "calendar_coptic",          Txt, "Coptic Calendar")                 \
    FACT(edCalEthiopic,      Edit,     DateTab,         "calendar_ethiopic",        Txt, "Ethiopic Calendar")               \
    FACT(edCalIndian,        Edit,     DateTab,         "calendar_indian",          Txt, "Indian National Calendar")        \
    FACT(edCalBuddhist,      Edit,     DateTab,         "calendar_buddhist",        Txt, "Buddhist Calendar")               \
    FACT(edCalJapanese,      Edit,     DateTab,         "calendar_japanese",        Txt, "Japanese Calendar")               \
    FACT(edCalRoc,           Edit,     DateTab,         "calendar_roc",             Txt, "Minguo Calendar")                 \
    /* Tab " Standards". */                                                                                                 \
    FACT(edDigit,            Edit,     StandardsTab,    "compact_date",             Txt, "Digit")                           \
    FACT(edInt,              Edit,     StandardsTab,    "date",                     Txt, "International")                   \
    FACT(edSQL,              Edit,     StandardsTab,    "sql_date",                 Txt, "SQL")                             \
    FACT(edUnix,             Edit,     StandardsTab,    "unix_time",                Num, "UNIX")                            \
    FACT(edDelphi,           Edit,     StandardsTab,    "serial_day",               Num, "Delphi")                          \
    FACT(edISO8601,          Edit,     StandardsTab,    "iso_week_date",            Txt, "ISO 8601")                        \
    FACT(edJulian,           Edit,     StandardsTab,    "julian_day",               Num, "Julian")                          \
    /* Tab "Dates". */                                                                                                      \
    FACT(edNewYears,         Edit,     DatesTab,        "new_year",                 Txt, "New Years")                       \
    FACT(edD2NY,             Edit,     DatesTab,        "days_until_new_year",      Num, "Days Until Next New Years")       \
    FACT(edGFriday,          Edit,     DatesTab,        "good_friday",              Txt, "Good Friday")                     \
    FACT(ed2GF,              Edit,     DatesTab,        "days_until_good_friday",   Num, "Days Until Next Good Friday")     \
    FACT(edEaster,           Edit,     DatesTab,        "easter_sunday",            Txt, "Easter Sunday")                   \
    FACT(edD2Easter,         Edit,     DatesTab,        "days_until_easter_sunday", Num, "Days Until Next Easter Sunday")   \
    FACT(edHalloween,        Edit,     DatesTab,        "halloween",                Txt, "Halloween")                       \
    FACT(edD2Halloween,      Edit,     DatesTab,        "days_until_halloween",     Num, "Days Until Next Halloween")       \
    FACT(edChristmas,        Edit,     DatesTab,        "christmas",                Txt, "Christmas")                       \
    FACT(edD2XMas,           Edit,     DatesTab,        "days_until_christmas",     Num, "Days Until Next Christmas")       \
    FACT(mem13,              Memo,     DatesTab,        "friday_13ths",             Txt, "Friday 13th")                     \
    FACT(memNxt,             Memo,     DatesTab,        "dates_next_year",          Txt, "Dates Next Year (if passed)")     \
    FACT(memQuarters,        Memo,     DatesTab,        "quarters",                 Txt, "Quarters")                        \
    /* Tab "Range Calcs". */                                                                                                \
    FACT(lblStartDate,       Label,    RangeCalcsTab,   "start_date",               Txt, "Start Date")                      \
    FACT(lblEndDate,         Label,    RangeCalcsTab,   "end_date",                 Txt, "End Date")                        \
    FACT(edZodiac,           Edit,     RangeCalcsTab,   "zodiac_sign",              Txt, "Zodiac Sign")                     \
    FACT(edDaysBetween,      Edit,     RangeCalcsTab,   "days_between",             Num, "Days Between")                    \
    FACT(edDaySpan,          Edit,     RangeCalcsTab,   "day_span",                 Num, "Day Span")                        \
    FACT(edWeeksBetween,     Edit,     RangeCalcsTab,   "weeks_between",            Num, "Weeks Between")                   \
    FACT(edWeekSpan,         Edit,     RangeCalcsTab,   "week_span",                Num, "Week Span")                       \
    FACT(edMonthsBetween,    Edit,     RangeCalcsTab,   "months_between",           Num, "Months Between")                  \
    FACT(edMonthSpan,        Edit,     RangeCalcsTab,   "month_span",               Num, "Month Span")                      \
    FACT(edYearsBetween,     Edit,     RangeCalcsTab,   "years_between",            Num, "Years Between")                   \
    FACT(edYearSpan,         Edit,     RangeCalcsTab,   "year_span",                Num, "Year Span")                       \
    FACT(edWeekDays,         Edit,     RangeCalcsTab,   "weekdays",                 Num, "Weekdays")                        \
    FACT(edHours,            Edit,     RangeCalcsTab,   "hours",                    Num, "Hours")                           \
    FACT(edMinutes,          Edit,     RangeCalcsTab,   "minutes",                  Num, "Minutes")                         \
    FACT(edSeconds,          Edit,     RangeCalcsTab,   "seconds",                  Num, "Seconds")                         \
    FACT(edAge,              Edit,     RangeCalcsTab,   "age",                      Txt, "Age")                             \
    FACT(edCalendar,         Edit,     RangeCalcsTab,   "calendar_difference",      Txt, "Calendar")                        \
    INPUT(sbStartYr, SpinBox, RangeCalcsTab) INPUT(sbStartMth, SpinBox, RangeCalcsTab)                                      \
    INPUT(sbStartDay, SpinBox, RangeCalcsTab) INPUT(sbStartHr, SpinBox, RangeCalcsTab)                                      \
    INPUT(sbStartMin, SpinBox, RangeCalcsTab) INPUT(sbStartSec, SpinBox, RangeCalcsTab)                                     \
    INPUT(sbEndYr, SpinBox, RangeCalcsTab) INPUT(sbEndMth, SpinBox, RangeCalcsTab) INPUT(sbEndDay, SpinBox, RangeCalcsTab)  \
    INPUT(SbEndHr, SpinBox, RangeCalcsTab) INPUT(sbEndMin, SpinBox, RangeCalcsTab) INPUT(sbEndSec, SpinBox, RangeCalcsTab)  \
    FACT(edWorkingDays,      Edit,     RangeCalcsTab,   "working_days",             Num, "Working Days")                    \
    FACT(edHolidays,         Edit,     RangeCalcsTab,   "holidays_on_working_days", Num, "Holidays")                        \
    FACT(memHolidays,        Memo,     RangeCalcsTab,   "holiday_list",             Txt, "Holidays on Working Days")        \
    FACT(edDaysInclusive,    Edit,     RangeCalcsTab,   "days_inclusive",           Num, "Days (inclusive)")                \
    /* Tab "Calculations". */                                                                                               \
    FACT(memFind,            Memo,     CalculationsTab, "dates",                    Txt, "Weekdays Found")                  \
    /* The clock time the offset was added at; edAddSub shows it with the result. */                                        \
    INPUT(nbHour, NumberBox, CalculationsTab) INPUT(nbMin, NumberBox, CalculationsTab)                                      \
    INPUT(nbSec, NumberBox, CalculationsTab)                                                                                \
    FACT(edAddSub,           Edit,     CalculationsTab, "result",                   Txt, "'Subtract from' / 'Add to' Date") \
    FACT(edAddWorkingDays,   Edit,     CalculationsTab, "working_days_result",      Txt, "Add working days")                \
    FACT(memSkippedHolidays, Memo,     CalculationsTab, "holidays_skipped",         Txt, "Holidays skipped")                \
    /* Tab "Time". */                                                                                                       \
    FACT(edTZName,           Edit,     TimeTab,         "zone_name",                Txt, "Time Zone")                       \
    FACT(edTZNameAbb,        Edit,     TimeTab,         "zone_abbreviation",        Txt, "Time Zone Abbreviation")          \
    FACT(edTZLocTimeType,    Edit,     TimeTab,         "utc_offset",               Txt, "UTC Offset")                      \
    FACT(cbDLSavings,        CheckBox, TimeTab,         "daylight_saving",          Txt, "Is Daylight Savings")             \
    FACT(edUT,               Edit,     TimeTab,         "universal_time",           Txt, "Universal Date / Time")           \
    INPUT(HrStart, NumberBox, TimeTab) INPUT(MinStart, NumberBox, TimeTab) INPUT(SecStart, NumberBox, TimeTab)              \
    INPUT(HrEnd, NumberBox, TimeTab) INPUT(MinEnd, NumberBox, TimeTab) INPUT(SecEnd, NumberBox, TimeTab)                    \
    FACT(edTime,             Edit,     TimeTab,         "time_difference",          Txt, "Time Difference")                 \
    /* Tab "Settings". */                                                                                                   \
    FACT(edExample,          Edit,     SettingsTab,     "format_example",           Txt, "Date Format Example")

enum class Field {
#define QUILLORY_FIELD_NAME(name, ...) name,
    QUILLORY_FIELDS(QUILLORY_FIELD_NAME, QUILLORY_FIELD_NAME)
#undef QUILLORY_FIELD_NAME
};

enum class FieldKind { Text, Number, Check, Lines };

// The kinds of window control that show a field (the form's member types, app/window/form.h).
enum class FieldControl { Edit, Label, CheckBox, Memo, SpinBox, NumberBox };

constexpr FieldKind FieldKindOf(FieldControl control) {
    switch (control) {
        case FieldControl::Edit:
        case FieldControl::Label: return FieldKind::Text;
        case FieldControl::CheckBox: return FieldKind::Check;
        case FieldControl::Memo: return FieldKind::Lines;
        case FieldControl::SpinBox:
        case FieldControl::NumberBox: break;
    }
    return FieldKind::Number;
}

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

#define QUILLORY_FACT_INFO(name, control, place, key, number, caption) \
    FieldInfo{Field::name, #name, FieldKindOf(FieldControl::control), Place::place, key, detail::number, caption},
#define QUILLORY_INPUT_INFO(name, control, place) \
    FieldInfo{Field::name, #name, FieldKindOf(FieldControl::control), Place::place, "", false, ""},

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
