#include "toolkit/year_classes.h"

#include "toolkit/calendar_facts.h"
#include "toolkit/serial_days.h"

namespace quillory {
namespace {

constexpr int kCheckpointYears = 64;

// Made at compile time: a count's first use would otherwise compute Easter for all 9999 years,
// more than the rest of a one-year count from the command line.
struct ClassTable {
    std::array<std::uint8_t, kLastYear + 1> classOf{};  // index 0 unused
    // Counts of the years 1 .. k × 64 of each class, k = 0 .. 156: a count over any years is two
    // of these rows and at most 2 × 63 single years.
    std::array<std::array<std::int32_t, kYearClassCount>, kLastYear / kCheckpointYears + 1> checkpoint{};
    std::array<std::int16_t, kYearClassCount> representative{};
};

constexpr ClassTable MakeClassTable() {
    ClassTable t;
    std::array<std::int32_t, kYearClassCount> counts{};
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        const auto [month, day] = EasterMonthDay(year);
        const int easter = month == 3 ? day - 22 : day + 9;  // days after 22 March: [0, 34]
        const int yearClass = 2 * easter + (IsLeapYear(year) ? 1 : 0);
        t.classOf[year] = static_cast<std::uint8_t>(yearClass);
        ++counts[yearClass];
        if (t.representative[yearClass] == 0) t.representative[yearClass] = static_cast<std::int16_t>(year);
        if (year % kCheckpointYears == 0) t.checkpoint[year / kCheckpointYears] = counts;
    }
    return t;
}

constexpr ClassTable kTable = MakeClassTable();
static_assert(kTable.classOf[2027] == 2 * 6 && kTable.classOf[2024] == 2 * 9 + 1);  // 28 March, 31 March

}  // namespace

int YearClassOf(int year) { return kTable.classOf[year]; }

YearShape ShapeOfYear(int year) {
    const int yearClass = YearClassOf(year);
    const bool leap = (yearClass & 1) != 0;
    return {YearStartDay(year), leap, static_cast<std::int16_t>(80 + leap + yearClass / 2)};
}

YearShape ShapeOfClass(int yearClass) {
    const bool leap = (yearClass & 1) != 0;
    const int easter = 80 + leap + yearClass / 2;  // [80, 115]
    // Day 1 (31 December 1899) is a Sunday, and so is day 141 - easter + easter; 141 keeps the
    // first of January positive: [26, 61].
    return {141 - easter, leap, static_cast<std::int16_t>(easter)};
}

int ClassOfShape(const YearShape& shape) { return 2 * (shape.easter - 80 - shape.leap) + shape.leap; }

int RepresentativeYear(int yearClass) { return kTable.representative[yearClass]; }

std::array<std::int32_t, kYearClassCount> YearClassCounts(int first, int last) {
    const ClassTable& t = kTable;
    std::array<std::int32_t, kYearClassCount> counts{};
    if (last < first) return counts;
    const int upper = last / kCheckpointYears;         // years 1 .. upper × 64
    const int lower = (first - 1) / kCheckpointYears;  // years 1 .. lower × 64
    for (int c = 0; c < kYearClassCount; ++c) counts[c] = t.checkpoint[upper][c] - t.checkpoint[lower][c];
    for (int year = upper * kCheckpointYears + 1; year <= last; ++year) ++counts[t.classOf[year]];
    for (int year = lower * kCheckpointYears + 1; year < first; ++year) --counts[t.classOf[year]];
    return counts;
}

}  // namespace quillory
