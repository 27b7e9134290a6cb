/*
 * Counts working weekdays over a span and finds the day that completes a given count, forwards or
 * backwards. All three functions split the work into whole weeks, done by arithmetic, and a rest
 * of at most seven days. Holidays play no part here.
 */
#include "toolkit/working_week.h"

namespace quillory {
namespace {

// The week's bits turned so that bit 0 is the weekday of `day`.
unsigned bitsFrom(std::int64_t day, WorkingWeek week) {
    // Reducing by 7 keeps the weekday and makes the 64-bit day fit the 32-bit parameter.
    const int shift = IsoWeekdayOf(static_cast<std::int32_t>(day % 7)) - 1;  // [0, 6]
    const unsigned bits = week.bits();
    return (bits >> shift | bits << (7 - shift)) & 0x7Fu;
}

}  // namespace

std::int32_t WorkingWeekdaysIn(std::int32_t first, std::int32_t last, WorkingWeek week) {
    if (last < first) return 0;
    const std::int64_t days = std::int64_t{last} - first + 1;  // [1, 3652059]
    const auto partWeek = static_cast<unsigned>(days % 7);      // [0, 6]
    // Keeps the bits of the part week only. Friday to Sunday in a Monday-to-Friday week: the
    // turned bits are 0x79, the mask is 7, and one bit is left, the Friday.
    const unsigned head = bitsFrom(first, week) & ((1u << partWeek) - 1);
    return static_cast<std::int32_t>(days / 7 * week.size() + std::popcount(head));
}

std::int64_t AfterWorkingWeekdays(std::int64_t from, std::int64_t count, WorkingWeek week) {
    if (count <= 0) return from;
    const int perWeek = week.size();                 // [1, 7]
    // Dividing count - 1 leaves at least one day to find. Five days from a Monday skip no week and
    // end on Friday; dividing 5 itself would skip a week with nothing left to look for.
    std::int64_t day = from + (count - 1) / perWeek * 7;
    std::int64_t left = (count - 1) % perWeek + 1;   // [1, perWeek]: found within the next 7 days
    for (;; ++day)
        if (week.isWorkingDay(static_cast<std::int32_t>(day % 7)) && --left == 0) return day + 1;
}

std::int64_t BeforeWorkingWeekdays(std::int64_t before, std::int64_t count, WorkingWeek week) {
    if (count <= 0) return before;
    const int perWeek = week.size();
    // Starts on the last day before the exclusive bound, then goes back whole weeks.
    std::int64_t day = before - 1 - (count - 1) / perWeek * 7;
    std::int64_t left = (count - 1) % perWeek + 1;
    for (;; --day)
        if (week.isWorkingDay(static_cast<std::int32_t>(day % 7)) && --left == 0) return day;
}

}  // namespace quillory
