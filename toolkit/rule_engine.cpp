/*
 * Turns a holiday rule into the serial days it gives. GregorianBaseDay finds the base day of a
 * year for fixed, dated and Easter rules, and returns false where there is none. OccurrenceDays
 * takes a base day through the steps, the weekday and year filters and the first fitting move, in
 * that order, and writes at most two days.
 */
#include "toolkit/rule_engine.h"

#include <array>
#include <utility>

#include "toolkit/calendar_facts.h"
#include "toolkit/serial_days.h"

namespace quillory {
namespace {

std::int32_t nthWeekdayFrom(std::int32_t day, const WorldStep& s) {
    if (s.weekday == 0) return day + s.days;
    if (s.nth > 0) {  // the N-th from `day` on
        // From a Friday (5), the second Wednesday (3) is (3 - 5 + 7) % 7 = 5 days ahead plus 7; a
        // day already on the weekday counts as the first.
        const int ahead = (s.weekday - IsoWeekdayOf(day) + 7) % 7;
        return day + ahead + 7 * (s.nth - 1);
    }
    const int back = (IsoWeekdayOf(day) - s.weekday + 6) % 7 + 1;  // strictly before: 1..7
    return day - back - 7 * (-s.nth - 1);
}

// Easter of a year, kept for the next rules: a country's Easter rules ask for the same few years
// again and again (each looks at the year before and after as well).
template <DateTime (*Compute)(std::int32_t)>
std::int32_t memoEaster(int year) {
    static thread_local std::array<std::pair<int, std::int32_t>, 8> memo{};
    // Eight consecutive years fall in eight different slots, so neighbouring years do not push
    // each other out.
    auto& slot = memo[static_cast<std::size_t>(year) % memo.size()];
    if (slot.first != year) slot = {year, static_cast<std::int32_t>(Compute(year))};
    return slot.second;
}

}  // namespace

bool GregorianBaseDay(const WorldRuleForm& f, int year, std::int32_t& day) {
    switch (f.base) {
    case WorldBase::Fixed:
        if (f.day > DaysInMonth(f.month, IsLeapYear(year))) return false;
        day = SerialDayOf(year, f.month, f.day);
        return true;
    case WorldBase::Dated:
        if (year != f.year || f.day > DaysInMonth(f.month, IsLeapYear(year))) return false;
        day = SerialDayOf(year, f.month, f.day);
        return true;
    case WorldBase::Easter: day = memoEaster<EasterSunday>(year) + f.offset; return true;
    case WorldBase::Orthodox: day = memoEaster<OrthodoxEaster>(year) + f.offset; return true;
    default: return false;
    }
}

int OccurrenceDays(const WorldRuleForm& f, std::int32_t d, WorldRuleDay (&out)[2]) {
    // The last step in the list is applied first, and each further one starts from the day reached
    // so far.
    for (auto it = f.steps.rbegin(); it != f.steps.rend(); ++it) d = nthWeekdayFrom(d, *it);
    const int weekday = IsoWeekdayOf(d);
    if (!(f.onWeekdays >> (weekday - 1) & 1)) return 0;
    if (f.yearClass || f.every) {
        const int y = YearOfSerialDay(d);
        if (f.yearClass == 1 && y % 2 != 0) return 0;
        if (f.yearClass == 2 && y % 2 == 0) return 0;
        if (f.yearClass == 3 && !IsLeapYear(y)) return 0;
        if (f.yearClass == 4 && IsLeapYear(y)) return 0;
        if (f.every && (y - f.everySince) % f.every != 0) return 0;  // the years before count back
    }
    const WorldMove* move = nullptr;
    for (const auto& m : f.moves)
        if (m.when >> (weekday - 1) & 1) {
            move = &m;
            break;
        }
    int n = 0;
    auto keep = [&](std::int32_t day, bool moved) {
        // Each day is tested on its own date, so a move across a limit can drop one day and keep
        // the other; priorTo itself is outside.
        if (day >= f.since && day < f.priorTo) out[n++] = {day, moved};
    };
    if (!move) {
        // A rule for substitutes alone gives nothing when no move fits the weekday.
        if (!f.substitutes || f.keepDay) keep(d, false);
        return n;
    }
    std::int32_t to = d;
    if (move->next) {
        to = d + (move->weekday - weekday + 6) % 7 + 1;
    } else {
        // From Sunday (7) back to Friday (5) is (7 - 5 + 6) % 7 + 1 = 2 days; the same weekday
        // gives 7, never 0.
        to = d - ((weekday - move->weekday + 6) % 7 + 1);
    }
    if (move->keepDay) keep(d, false);
    keep(to, f.substitutes || move->keepDay);  // a plain move gives the holiday, not a substitute
    return n;
}

}  // namespace quillory
