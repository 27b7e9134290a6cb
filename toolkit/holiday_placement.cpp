/*
 * Computes the serial day of each rule in a year by arithmetic on that year's shape, then moves
 * the holidays that wait for a substitute day. PlaceHolidays drives it: it widens the span by
 * ResolutionMargin, places each rule in each year, lets PlaceSubstitutes resolve the moves, and
 * only then drops the added years and sorts. The margin comes from SubstituteReachYears, an upper
 * bound worked out from the number of holidays and working days.
 */
#include "toolkit/holiday_placement.h"

#include <algorithm>
#include <map>

namespace quillory {

std::int32_t RuleDayIn(const DayRule& rule, const YearShape& year) {
    switch (rule.kind) {
        case RuleKind::FixedDate: {
            if (rule.month == 2 && rule.day == 29 && !year.leap) return kNoDay;
            const std::int32_t day = year.jan1 + DaysBeforeMonth(rule.month, year.leap) + rule.day - 1;
            if (rule.observance != Observance::FridayOrMonday) return day;
            // The result can leave the rule year: 1 January 2022 was a Saturday, so its holiday
            // falls on 31 December 2021.
            const int weekday = IsoWeekdayOf(day);
            return weekday == 6 ? day - 1 : weekday == 7 ? day + 1 : day;
        }
        case RuleKind::NthWeekday: {
            const std::int32_t first = year.jan1 + DaysBeforeMonth(rule.month, year.leap);
            if (rule.nth == kLastOfMonth) {
                const std::int32_t last = first + DaysInMonth(rule.month, year.leap) - 1;
                // 31 May 2022 is a Tuesday (2), so for Monday (1) it steps back (2 - 1 + 7) % 7 =
                // 1 day to the 30th. Adding 7 keeps the remainder from being negative.
                return last - (IsoWeekdayOf(last) - rule.weekday + 7) % 7;
            }
            // 1 November 2022 is a Tuesday, so the first Thursday is 2 days on, the 3rd, and the
            // fourth 21 days later, the 24th.
            return first + (rule.weekday - IsoWeekdayOf(first) + 7) % 7 + 7 * (rule.nth - 1);
        }
        case RuleKind::EasterRelative: return year.jan1 + year.easter + rule.easterOffset;
        case RuleKind::SingleDate:
            // Right only when the shape is that of the rule's own year, which PlaceHolidays
            // ensures by asking RuleCoversYear first.
            return year.jan1 + DaysBeforeMonth(rule.month, IsLeapYear(rule.year)) + rule.day - 1;
    }
    return kNoDay;
}

bool RuleCoversYear(const DayRule& rule, int year) {
    if (rule.kind == RuleKind::SingleDate) return year == rule.year;
    return year >= rule.firstYear && year <= rule.lastYear;
}

void PlaceSubstitutes(std::vector<Placement>& placements, WorkingWeek week) {
    if (std::none_of(placements.begin(), placements.end(), [](const Placement& p) { return p.moves; })) return;
    std::vector<std::int32_t> kept;  // days of the holidays that stay where they are
    // Points into placements, which must not grow or be reordered while these are in use.
    std::vector<Placement*> movers;
    // The list of kept days must be complete before anything moves, as a holiday further on can
    // block a day too. With an empty week nothing becomes a mover, since the search below would
    // never find a working day.
    for (Placement& p : placements) {
        if (p.moves && !week.empty())
            movers.push_back(&p);
        else
            kept.push_back(p.day);
        p.moves = false;
    }
    if (movers.empty()) return;
    std::sort(kept.begin(), kept.end());
    std::sort(movers.begin(), movers.end(), [](const Placement* a, const Placement* b) {
        return a->day != b->day ? a->day < b->day : a->rule < b->rule;
    });
    // Taken in order of their first day, the substitutes land on ever later days (a day free for
    // a later one was free for an earlier one too), so one sorted list holds them.
    std::vector<std::int32_t> substitutes;
    for (Placement* p : movers) {
        // A holiday on a Saturday, with another kept on the Monday, passes Sunday and Monday and
        // lands on Tuesday in a Monday to Friday week.
        std::int32_t day = p->day + 1;
        while (!week.isWorkingDay(day) || std::binary_search(kept.begin(), kept.end(), day) ||
               std::binary_search(substitutes.begin(), substitutes.end(), day))
            ++day;
        p->day = day;
        substitutes.push_back(day);
    }
}

int SubstituteReachYears(const HolidaySet& set, WorkingWeek week) {
    int recurring = 0;
    bool anyMoves = false;
    std::map<int, int> singlesByYear;
    int mostSingles = 0;
    for (const HolidayRule& rule : set) {
        anyMoves = anyMoves || rule.day.observance == Observance::NextWorkingDay;
        if (rule.day.kind == RuleKind::SingleDate)
            mostSingles = std::max(mostSingles, ++singlesByYear[rule.day.year]);
        else
            ++recurring;
    }
    if (!anyMoves || week.empty()) return 0;
    const std::int64_t n = std::int64_t{recurring} + mostSingles;
    const std::int64_t k = week.size();
    // Here the divisor below would be zero or negative.
    if (7 * n >= 365 * k) return kLastYear;
    // With 8 holidays and 5 working days, 7 × 29 / 1769 is 0 in whole numbers, so the reach is 1
    // year; with 64 it is 1379 / 1377 = 1, so 2 years.
    return static_cast<int>(std::min<std::int64_t>(kLastYear, 1 + 7 * (3 * n + k) / (365 * k - 7 * n)));
}

int ResolutionMargin(const HolidaySet& set, WorkingWeek week) {
    const int reach = SubstituteReachYears(set, week);
    return reach == 0 ? 0 : std::min(kLastYear, 1 + reach);
}

int FirstRuleYearReaching(const HolidaySet& set, WorkingWeek week, int year) {
    return year - std::max(1, SubstituteReachYears(set, week));
}

std::vector<Placement> PlaceHolidays(const HolidaySet& set, WorkingWeek week, int from, int to) {
    from = std::max(from, kFirstYear);
    to = std::min(to, kLastYear);
    std::vector<Placement> placements;
    if (to < from) return placements;
    const int margin = ResolutionMargin(set, week);
    const int first = std::max(kFirstYear, from - margin);
    const int last = std::min(kLastYear, to + margin);
    for (int year = first; year <= last; ++year) {
        const YearShape shape = ShapeOfYear(year);
        for (std::size_t i = 0; i < set.size(); ++i) {
            const DayRule& rule = set[i].day;
            if (!RuleCoversYear(rule, year)) continue;
            const std::int32_t day = RuleDayIn(rule, shape);
            if (day == kNoDay) continue;
            // A holiday already on a working day stays there, even if another holiday shares the
            // day.
            const bool moves = rule.observance == Observance::NextWorkingDay && !week.isWorkingDay(day);
            placements.push_back({day, static_cast<std::int32_t>(i), year, moves});
        }
    }
    PlaceSubstitutes(placements, week);
    // Only after the moves, because holidays of the added years can occupy days that a substitute
    // would otherwise take. The test is on the rule year, so a holiday observed across New Year
    // stays with its own year.
    std::erase_if(placements, [&](const Placement& p) { return p.ruleYear < from || p.ruleYear > to; });
    std::sort(placements.begin(), placements.end(), [](const Placement& a, const Placement& b) {
        return a.day != b.day ? a.day < b.day : a.rule < b.rule;
    });
    return placements;
}

}  // namespace quillory
