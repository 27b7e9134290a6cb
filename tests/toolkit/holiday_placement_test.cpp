#include "toolkit/holiday_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "toolkit/holiday_rules.h"

using namespace quillory;

namespace {

// The placement as first written: every rule year of the margin placed, then each substitute
// looking day by day for a working day that holds no holiday and no earlier substitute.
std::vector<Placement> ReferencePlacement(const HolidaySet& set, WorkingWeek week, int from, int to) {
    from = std::max(from, kFirstYear);
    to = std::min(to, kLastYear);
    std::vector<Placement> placements;
    if (to < from) return placements;
    const int margin = ResolutionMargin(set, week);
    for (int year = std::max(kFirstYear, from - margin); year <= std::min(kLastYear, to + margin); ++year) {
        const YearShape shape = ShapeOfYear(year);
        for (std::size_t i = 0; i < set.size(); ++i) {
            if (!RuleCoversYear(set[i].day, year)) continue;
            const std::int32_t day = RuleDayIn(set[i].day, shape);
            if (day == kNoDay) continue;
            const bool moves = set[i].day.observance == Observance::NextWorkingDay && !week.isWorkingDay(day);
            placements.push_back({day, static_cast<std::int32_t>(i), year, moves});
        }
    }
    std::vector<std::int32_t> kept;
    std::vector<Placement*> movers;
    for (Placement& p : placements) {
        if (p.moves && !week.empty()) movers.push_back(&p);
        else kept.push_back(p.day);
        p.moves = false;
    }
    std::sort(kept.begin(), kept.end());
    std::stable_sort(movers.begin(), movers.end(), [](const Placement* a, const Placement* b) {
        return a->day != b->day ? a->day < b->day : a->rule < b->rule;
    });
    std::vector<std::int32_t> substitutes;
    for (Placement* p : movers) {
        std::int32_t day = p->day + 1;
        while (!week.isWorkingDay(day) || std::binary_search(kept.begin(), kept.end(), day) ||
               std::binary_search(substitutes.begin(), substitutes.end(), day))
            ++day;
        p->day = day;
        substitutes.push_back(day);
    }
    std::erase_if(placements, [&](const Placement& p) { return p.ruleYear < from || p.ruleYear > to; });
    std::sort(placements.begin(), placements.end(), [](const Placement& a, const Placement& b) {
        return a.day != b.day ? a.day < b.day : a.rule < b.rule;
    });
    return placements;
}

// A set of random rules of every kind, a part of them observed, some in force for some years.
HolidaySet RandomSet(std::mt19937& random, int rules, int firstYear, int lastYear) {
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    HolidaySet set;
    for (int i = 0; i < rules; ++i) {
        DayRule day;
        switch (pick(0, 5)) {
            case 0: day = DayRule::Nth(pick(0, 4) == 0 ? kLastOfMonth : pick(1, 4), pick(1, 7), pick(1, 12)); break;
            case 1: day = DayRule::Easter(pick(-3, 60)); break;
            case 2: day = DayRule::Single(pick(firstYear, lastYear), pick(1, 12), pick(1, 28)); break;
            default: {
                const Observance observance[] = {Observance::None, Observance::FridayOrMonday, Observance::NextWorkingDay,
                                                 Observance::NextWorkingDay};
                const int month = pick(1, 12);
                // The days that move across a year's end or lack in common years among them.
                const int d = month == 12 || month == 1 ? pick(25, 31) : month == 2 ? pick(24, 29) : pick(1, 30);
                day = DayRule::Fixed(month, d, observance[pick(0, 3)]);
            }
        }
        if (day.kind != RuleKind::SingleDate) {
            const int a = pick(firstYear, lastYear), b = pick(firstYear, lastYear);
            day = day.From(std::min(a, b)).Until(pick(0, 3) == 0 ? kLastYear : std::max(a, b));
        }
        set.push_back({u"H" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)), day});
    }
    return set;
}

}  // namespace

// The one pass over the days against the first placement, from sets of a few holidays to ones
// whose substitutes pile up over the years (more observed holidays than working days).
TEST(HolidayPlacement, TheSubstitutesAreThoseOfPlacingEveryDayInTurn) {
    std::mt19937 random(20270102);
    const WorkingWeek weeks[] = {WorkingWeek::MondayToFriday(), WorkingWeek::FromBits(0x3F),
                                 WorkingWeek::FromBits(0x04), WorkingWeek()};
    const struct {
        int rules;
        int sets;
        const char* why;
    } cases[] = {
        {3, 200, "a few holidays"},
        {40, 100, "many"},
        {300, 8, "more than working days: the substitutes pile up from year to year"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        for (int n = 0; n < c.sets; ++n) {
            const HolidaySet set = RandomSet(random, c.rules, 1990, 2010);
            const WorkingWeek week = weeks[n % 4];
            const int from = std::uniform_int_distribution<int>(1985, 2012)(random);
            const int to = from + std::uniform_int_distribution<int>(0, 3)(random);
            const std::vector<Placement> reference = ReferencePlacement(set, week, from, to);
            ASSERT_EQ(PlaceHolidays(set, week, from, to), reference) << "set " << n << ", years " << from << " to " << to;
            // And those of some days alone.
            const std::int32_t firstDay = YearStartDay(from) + 100, lastDay = firstDay + 200;
            std::vector<Placement> onDays = reference;
            std::erase_if(onDays, [&](const Placement& p) { return p.day < firstDay || p.day > lastDay; });
            ASSERT_EQ(PlaceHolidaysOnDays(set, week, from, to, firstDay, lastDay), onDays) << "set " << n;
        }
    }
}

// The classes of year are a cache over the rule engine: a rule's day in each class, dated in the
// class's representative year, is its day in every year of the class, as the engine dates it in
// that year itself. Every year, for the rules near the turn of the year and of February, where
// the length of the year and a move across 1 January meet, and Easter's ends.
TEST(HolidayPlacement, EachClassOfYearIsTheEngineInEveryYearOfIt) {
    std::vector<DayRule> rules;
    for (const Observance o : {Observance::None, Observance::FridayOrMonday})
        for (const auto& [month, day] : {std::pair{1, 1}, {1, 2}, {2, 28}, {2, 29}, {3, 1}, {12, 30}, {12, 31}})
            rules.push_back(DayRule::Fixed(month, day, o));
    for (int weekday = 1; weekday <= 7; ++weekday)
        for (const int month : {1, 2, 12})
            for (const int nth : {1, 4, kLastOfMonth}) rules.push_back(DayRule::Nth(nth, weekday, month));
    for (const int offset : {kEarliestEasterOffset, -2, 0, 50, kLatestEasterOffset}) rules.push_back(DayRule::Easter(offset));
    for (const DayRule& rule : rules) {
        const WorldRuleForm form = EngineForm(rule);
        for (int year = kFirstYear; year <= kLastYear; ++year) {
            const std::int32_t engine = EngineDayOf(form, year);
            ASSERT_EQ(RuleDayIn(rule, ShapeOfYear(year)), engine == kNoRuleDay ? kNoDay : engine)
                << "kind " << int(rule.kind) << " " << int(rule.month) << "-" << int(rule.day) << ", year " << year;
        }
    }
}
