#pragma once
// The output fields of the passes, each named after the window's control that shows it, and
// one table of them: the control's object name and the kind of value the field holds. A sink
// that is no window (a plain record, a text or JSON writer) learns here what a field is.
//
// Kinds: Text (an edit's or an output label's text), Number (a spin box's or number box's
// value), Check (a check box's mark), Lines (a memo's lines).

#include <array>
#include <cstddef>
#include <string_view>

namespace quillory::views {

enum class Field {
    // The year panel.
    cbLeapYear, edRoman, edFirst, edLast, edCentury, ed1stMonYear, ed1stMonMonth,
    // Tab "Date".
    edDate, edDaysAway, edShortDate, edDaysinYear, edDayofYear, edLeftDayM, edDaysLeft, edWeeksinYear,
    edWeekofYear, edWeeksLeft, edMonthofYear, edMonthsLeft, edWeekDaysinMonth, edDaysinMonth, edweekends,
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

struct FieldInfo {
    Field field;
    std::string_view objectName;
    FieldKind kind;
};

#define QUILLORY_FIELD(name, kind) FieldInfo{Field::name, #name, FieldKind::kind}

// In the order of Field.
inline constexpr FieldInfo kFields[] = {
    QUILLORY_FIELD(cbLeapYear, Check),       QUILLORY_FIELD(edRoman, Text),
    QUILLORY_FIELD(edFirst, Text),           QUILLORY_FIELD(edLast, Text),
    QUILLORY_FIELD(edCentury, Text),         QUILLORY_FIELD(ed1stMonYear, Text),
    QUILLORY_FIELD(ed1stMonMonth, Text),

    QUILLORY_FIELD(edDate, Text),            QUILLORY_FIELD(edDaysAway, Text),
    QUILLORY_FIELD(edShortDate, Text),       QUILLORY_FIELD(edDaysinYear, Text),
    QUILLORY_FIELD(edDayofYear, Text),       QUILLORY_FIELD(edLeftDayM, Text),
    QUILLORY_FIELD(edDaysLeft, Text),        QUILLORY_FIELD(edWeeksinYear, Text),
    QUILLORY_FIELD(edWeekofYear, Text),      QUILLORY_FIELD(edWeeksLeft, Text),
    QUILLORY_FIELD(edMonthofYear, Text),     QUILLORY_FIELD(edMonthsLeft, Text),
    QUILLORY_FIELD(edWeekDaysinMonth, Text), QUILLORY_FIELD(edDaysinMonth, Text),
    QUILLORY_FIELD(edweekends, Text),

    QUILLORY_FIELD(edDigit, Text),           QUILLORY_FIELD(edInt, Text),
    QUILLORY_FIELD(edSQL, Text),             QUILLORY_FIELD(edUnix, Text),
    QUILLORY_FIELD(edDelphi, Text),          QUILLORY_FIELD(edISO8601, Text),
    QUILLORY_FIELD(edJulian, Text),

    QUILLORY_FIELD(edNewYears, Text),        QUILLORY_FIELD(edD2NY, Text),
    QUILLORY_FIELD(edGFriday, Text),         QUILLORY_FIELD(ed2GF, Text),
    QUILLORY_FIELD(edEaster, Text),          QUILLORY_FIELD(edD2Easter, Text),
    QUILLORY_FIELD(edHalloween, Text),       QUILLORY_FIELD(edD2Halloween, Text),
    QUILLORY_FIELD(edChristmas, Text),       QUILLORY_FIELD(edD2XMas, Text),
    QUILLORY_FIELD(mem13, Lines),            QUILLORY_FIELD(memNxt, Lines),
    QUILLORY_FIELD(memQuarters, Lines),

    QUILLORY_FIELD(lblStartDate, Text),      QUILLORY_FIELD(lblEndDate, Text),
    QUILLORY_FIELD(edZodiac, Text),          QUILLORY_FIELD(edDaysBetween, Text),
    QUILLORY_FIELD(edDaySpan, Text),         QUILLORY_FIELD(edWeeksBetween, Text),
    QUILLORY_FIELD(edWeekSpan, Text),        QUILLORY_FIELD(edMonthsBetween, Text),
    QUILLORY_FIELD(edMonthSpan, Text),       QUILLORY_FIELD(edYearsBetween, Text),
    QUILLORY_FIELD(edYearSpan, Text),        QUILLORY_FIELD(edWeekDays, Text),
    QUILLORY_FIELD(edHours, Text),           QUILLORY_FIELD(edMinutes, Text),
    QUILLORY_FIELD(edSeconds, Text),         QUILLORY_FIELD(edAge, Text),
    QUILLORY_FIELD(sbStartYr, Number),       QUILLORY_FIELD(sbStartMth, Number),
    QUILLORY_FIELD(sbStartDay, Number),      QUILLORY_FIELD(sbStartHr, Number),
    QUILLORY_FIELD(sbStartMin, Number),      QUILLORY_FIELD(sbStartSec, Number),
    QUILLORY_FIELD(sbEndYr, Number),         QUILLORY_FIELD(sbEndMth, Number),
    QUILLORY_FIELD(sbEndDay, Number),        QUILLORY_FIELD(SbEndHr, Number),
    QUILLORY_FIELD(sbEndMin, Number),        QUILLORY_FIELD(sbEndSec, Number),
    QUILLORY_FIELD(edWorkingDays, Text),     QUILLORY_FIELD(edHolidays, Text),
    QUILLORY_FIELD(memHolidays, Lines),      QUILLORY_FIELD(edDaysInclusive, Text),

    QUILLORY_FIELD(memFind, Lines),          QUILLORY_FIELD(nbHour, Number),
    QUILLORY_FIELD(nbMin, Number),           QUILLORY_FIELD(nbSec, Number),
    QUILLORY_FIELD(edAddSub, Text),
    QUILLORY_FIELD(edAddWorkingDays, Text),  QUILLORY_FIELD(memSkippedHolidays, Lines),

    QUILLORY_FIELD(edTZName, Text),          QUILLORY_FIELD(edTZNameAbb, Text),
    QUILLORY_FIELD(edTZLocTimeType, Text),   QUILLORY_FIELD(cbDLSavings, Check),
    QUILLORY_FIELD(edUT, Text),              QUILLORY_FIELD(HrStart, Number),
    QUILLORY_FIELD(MinStart, Number),        QUILLORY_FIELD(SecStart, Number),
    QUILLORY_FIELD(HrEnd, Number),           QUILLORY_FIELD(MinEnd, Number),
    QUILLORY_FIELD(SecEnd, Number),          QUILLORY_FIELD(edTime, Text),

    QUILLORY_FIELD(edExample, Text),
};

#undef QUILLORY_FIELD

inline constexpr std::size_t kFieldCount = std::size(kFields);

constexpr std::size_t IndexOf(Field field) { return static_cast<std::size_t>(field); }
constexpr const FieldInfo& InfoOf(Field field) { return kFields[IndexOf(field)]; }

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
