#include "toolkit/holiday_placement.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace quillory {

namespace {

// Recurring rules by the fields their engine form holds, numbered densely: a fixed day (with or
// without the Friday-or-Monday move), an nth weekday of a month, an Easter offset. -1 for a rule
// that is not checked, which gives no days.
constexpr int kFixedForms = 12 * 31 * 2, kNthForms = 12 * 7 * 5;
constexpr int kEasterForms = kLatestEasterOffset - kEarliestEasterOffset + 1;
constexpr int kRecurringForms = kFixedForms + kNthForms + kEasterForms;  // 1495

int formIndex(const DayRule& r) {
    const bool month = r.month >= 1 && r.month <= 12;
    switch (r.kind) {
        case RuleKind::FixedDate:
            if (!month || r.day < 1 || r.day > 31) return -1;
            return ((r.month - 1) * 31 + r.day - 1) * 2 + (r.observance == Observance::FridayOrMonday ? 1 : 0);
        case RuleKind::NthWeekday:
            if (!month || r.weekday < 1 || r.weekday > 7 || (r.nth != kLastOfMonth && (r.nth < 1 || r.nth > 4))) return -1;
            return kFixedForms + ((r.month - 1) * 7 + r.weekday - 1) * 5 + (r.nth == kLastOfMonth ? 4 : r.nth - 1);
        case RuleKind::EasterRelative:
            if (r.easterOffset < kEarliestEasterOffset || r.easterOffset > kLatestEasterOffset) return -1;
            return kFixedForms + kNthForms + r.easterOffset - kEarliestEasterOffset;
        default: return -1;
    }
}

ClassDays dateClasses(const DayRule& rule) {
    const WorldRuleForm form = EngineForm(rule);
    ClassDays days;
    for (int c = 0; c < kYearClassCount; ++c) {
        const int year = RepresentativeYear(c);
        const std::int32_t day = EngineDayOf(form, year);
        days[static_cast<std::size_t>(c)] =
            day == kNoRuleDay ? kNoClassDay : static_cast<std::int16_t>(day - YearStartDay(year));  // [-1, 366]
    }
    return days;
}

}  // namespace

const ClassDays& RuleClassDays(const DayRule& rule) {
    // Each form's days once, when first asked for, shared by the threads: 1495 forms at most,
    // 209 kB. Read without a lock once dated; dated under one.
    static ClassDays days[kRecurringForms];
    static std::atomic<bool> dated[kRecurringForms];
    static std::mutex dating;
    static constexpr ClassDays kNone = [] {
        ClassDays none{};
        none.fill(kNoClassDay);
        return none;
    }();
    const int index = formIndex(rule);
    if (index < 0) return kNone;
    const auto i = static_cast<std::size_t>(index);
    if (!dated[i].load(std::memory_order_acquire)) {
        const std::lock_guard lock(dating);
        if (!dated[i].load(std::memory_order_relaxed)) {
            days[i] = dateClasses(rule);
            dated[i].store(true, std::memory_order_release);
        }
    }
    return days[i];
}

std::int32_t RuleDayIn(const DayRule& rule, const YearShape& year) {
    if (rule.kind == RuleKind::SingleDate) {
        const std::int32_t day = EngineDayOf(EngineForm(rule), rule.year);
        return day == kNoRuleDay ? kNoDay : year.jan1 + (day - YearStartDay(rule.year));
    }
    const std::int16_t day = RuleClassDays(rule)[static_cast<std::size_t>(ClassOfShape(year))];
    return day == kNoClassDay ? kNoDay : year.jan1 + day;
}

bool RuleCoversYear(const DayRule& rule, int year) {
    if (rule.kind == RuleKind::SingleDate) return year == rule.year;
    return year >= rule.firstYear && year <= rule.lastYear;
}

void PlaceSubstitutes(std::vector<Placement>& placements, WorkingWeek week) {
    if (std::none_of(placements.begin(), placements.end(), [](const Placement& p) { return p.moves; })) return;
    std::vector<std::int32_t> kept;  // days of the holidays that stay where they are
    std::vector<Placement*> movers;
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
    // a later one was free for an earlier one too): each looks on from the day after its own or
    // after the last substitute, whichever is later, so no day is looked at twice.
    std::int32_t lastSubstitute = INT32_MIN;
    auto nextKept = kept.begin();
    for (Placement* p : movers) {
        std::int32_t day = std::max(p->day, lastSubstitute) + 1;
        for (;; ++day) {
            while (nextKept != kept.end() && *nextKept < day) ++nextKept;
            if (week.isWorkingDay(day) && (nextKept == kept.end() || *nextKept != day)) break;
        }
        p->day = lastSubstitute = day;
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

namespace {

// The holidays of one rule year as days from its 1 January (-1 .. 366 with the moves of
// FridayOrMonday), in order of day and then rule: the same for every year of one class, so the
// recurring rules are placed once per class, and a year takes those of them in force then.
struct PatternEntry {
    std::int16_t offset;
    std::int32_t rule;
    bool moves;
};
using Pattern = std::vector<PatternEntry>;

class RuleYears {
public:
    RuleYears(const HolidaySet& set, WorkingWeek week) : set_(set), week_(week) {
        classDays_.reserve(set.size());
        for (std::size_t i = 0; i < set.size(); ++i) {
            const DayRule& rule = set[i].day;
            const bool single = rule.kind == RuleKind::SingleDate;
            if (single) singles_.emplace(int{rule.year}, static_cast<std::int32_t>(i));
            else everyYear_ = everyYear_ && rule.firstYear == kFirstYear && rule.lastYear == kLastYear;
            classDays_.push_back(single ? nullptr : &RuleClassDays(rule));
        }
    }

    // The placements of a rule year, in order of day and then rule.
    void place(int year, std::vector<Placement>& out) {
        const YearShape shape = ShapeOfYear(year);
        const int yearClass = YearClassOf(year);
        if (!made_[static_cast<std::size_t>(yearClass)]) makePattern(yearClass);
        const std::size_t start = out.size();
        for (const PatternEntry& e : patterns_[static_cast<std::size_t>(yearClass)])
            if (everyYear_ || RuleCoversYear(set_[static_cast<std::size_t>(e.rule)].day, year))
                out.push_back({shape.jan1 + e.offset, e.rule, year, e.moves});
        const auto [from, to] = singles_.equal_range(year);
        if (from == to) return;
        for (auto it = from; it != to; ++it) out.push_back({RuleDayIn(set_[it->second].day, shape), it->second, year, false});
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), byDayThenRule);
    }

    static bool byDayThenRule(const Placement& a, const Placement& b) {
        return a.day != b.day ? a.day < b.day : a.rule < b.rule;
    }

private:
    void makePattern(int yearClass) {
        made_[static_cast<std::size_t>(yearClass)] = true;
        const YearShape like = ShapeOfClass(yearClass);
        Pattern& pattern = patterns_[static_cast<std::size_t>(yearClass)];
        pattern.reserve(set_.size());
        for (std::size_t i = 0; i < set_.size(); ++i) {
            const DayRule& rule = set_[i].day;
            if (rule.kind == RuleKind::SingleDate) continue;
            const std::int16_t offset = (*classDays_[i])[static_cast<std::size_t>(yearClass)];
            if (offset == kNoClassDay) continue;
            const std::int32_t day = like.jan1 + offset;
            const bool moves = rule.observance == Observance::NextWorkingDay && !week_.empty() && !week_.isWorkingDay(day);
            pattern.push_back({static_cast<std::int16_t>(day - like.jan1), static_cast<std::int32_t>(i), moves});
        }
        std::sort(pattern.begin(), pattern.end(), [](const PatternEntry& a, const PatternEntry& b) {
            return a.offset != b.offset ? a.offset < b.offset : a.rule < b.rule;
        });
    }

    const HolidaySet& set_;
    WorkingWeek week_;
    bool everyYear_ = true;  // every recurring rule in force in every year
    std::multimap<int, std::int32_t> singles_;  // single dates by year
    std::vector<const ClassDays*> classDays_;   // by rule, null for a single date
    std::array<Pattern, kYearClassCount> patterns_;
    std::array<bool, kYearClassCount> made_{};
};

}  // namespace

// The substitutes are found in one pass over the days: a holiday to be moved waits in a queue
// from its day on, and each later working day without a holiday that stays goes to the one that
// has waited longest. That is the day PlaceSubstitutes gives it (taken in order, each takes the
// first such day after its own not taken before), found in time linear in the days and
// holidays; the rule years come from patterns kept per class, so that a set whose substitutes
// reach over every year of the calendar (1,000 rules observed on the next working day) costs
// tens of milliseconds rather than minutes.
std::vector<Placement> PlaceHolidays(const HolidaySet& set, WorkingWeek week, int from, int to) {
    return PlaceHolidaysOnDays(set, week, from, to, INT32_MIN, INT32_MAX);
}

std::vector<Placement> PlaceHolidaysOnDays(const HolidaySet& set, WorkingWeek week, int from, int to,
                                           std::int32_t firstDay, std::int32_t lastDay) {
    from = std::max(from, kFirstYear);
    to = std::min(to, kLastYear);
    std::vector<Placement> placements;
    if (to < from) return placements;
    const int margin = ResolutionMargin(set, week);
    const int first = std::max(kFirstYear, from - margin);
    const int last = std::min(kLastYear, to + margin);
    RuleYears years(set, week);
    const auto wantedYear = [&](const Placement& p) { return p.ruleYear >= from && p.ruleYear <= to; };
    const auto wanted = [&](const Placement& p) { return wantedYear(p) && p.day >= firstDay && p.day <= lastDay; };

    std::vector<Placement> ahead;   // placed, days not yet passed, in order of day and rule
    std::size_t next = 0;           // the first of them not yet passed
    std::deque<Placement> waiting;  // to be moved, in the order of their days
    std::size_t waitingWanted = 0;  // of them, those of the years wanted
    std::int32_t day = ShapeOfYear(first).jan1 - 1;  // the first day a holiday of `first` may have
    const auto substitute = [&] {
        Placement p = waiting.front();
        waiting.pop_front();
        p.day = day;
        p.moves = false;
        if (wantedYear(p)) --waitingWanted;
        if (wanted(p)) placements.push_back(p);
    };
    // Passes the days up to `until`, giving each free working day to the longest waiting.
    const auto pass = [&](std::int32_t until) {
        until = std::min(until, lastDay);
        while (day <= until) {
            bool holds = false;
            const std::size_t today = next;
            for (; next < ahead.size() && ahead[next].day == day; ++next)
                holds = holds || !ahead[next].moves;
            if (!holds && !waiting.empty() && week.isWorkingDay(day)) substitute();
            for (std::size_t i = today; i < next; ++i) {
                if (ahead[i].moves) {
                    waiting.push_back(ahead[i]);
                    waitingWanted += wantedYear(ahead[i]) ? 1 : 0;
                } else if (wanted(ahead[i])) {
                    placements.push_back(ahead[i]);
                }
            }
            ++day;
            if (waiting.empty()) day = std::min(next < ahead.size() ? std::max(day, ahead[next].day) : until + 1, until + 1);
        }
    };
    bool settled = false;
    for (int year = first; year <= last && !settled; ++year) {
        // Those of the years before lie before this year's (from the day before its 1 January
        // on), but for 31 December and 1 January: the few not yet passed are merged in.
        ahead.erase(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(next));
        next = 0;
        const std::size_t before = ahead.size();
        years.place(year, ahead);
        std::inplace_merge(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(before), ahead.end(),
                           RuleYears::byDayThenRule);
        // The next rule year's holidays start on this year's 31 December at the earliest.
        pass(ShapeOfYear(year).jan1 + (IsLeapYear(year) ? 366 : 365) - 2);
        // Past the years wanted with none of them waiting, the rest cannot change them.
        // Past the last day wanted, nothing can come to lie before it.
        settled = (year > to + 1 && waitingWanted == 0) || day > lastDay;
    }
    if (!settled) {
        if (next < ahead.size()) pass(ahead.back().day);
        // The holidays still waiting take the working days after, where no holiday is.
        for (; waitingWanted > 0 && !week.empty() && day <= lastDay; ++day)
            if (week.isWorkingDay(day)) substitute();
    }
    std::sort(placements.begin(), placements.end(), RuleYears::byDayThenRule);
    return placements;
}

std::vector<DatedHoliday> HolidaysFromTo(const HolidaySet& set, WorkingWeek week, DateTime first, DateTime last) {
    std::int32_t firstDay = 0;
    std::int32_t lastDay = 0;
    if (!SerialDayOfValue(first, firstDay) || !SerialDayOfValue(last, lastDay))
        throw ConversionError(u"Invalid argument to date encode");
    CheckHolidaySet(set);
    std::vector<DatedHoliday> out;
    if (lastDay < firstDay) return out;
    const int from = FirstRuleYearReaching(set, week, YearOfSerialDay(firstDay));
    const int to = YearOfSerialDay(lastDay) + 1;  // 1 January observed on Friday 31 December
    for (const Placement& p : PlaceHolidaysOnDays(set, week, from, to, firstDay, lastDay))
        out.push_back({static_cast<DateTime>(p.day), set[p.rule].name});
    return out;
}

}  // namespace quillory
