#include "toolkit/holiday_count.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>

#include "toolkit/holiday_placement.h"
#include "toolkit/year_classes.h"

namespace quillory {
namespace {

// Below this many years between the first two and the last two, placing each year is cheaper
// than placing the 70 classes.
constexpr int kFewestYearsByClass = 64;

// Distinct working days among placements sorted by day, within [first, last].
std::int32_t countWorkingDays(const std::vector<Placement>& sorted, WorkingWeek week, std::int32_t first,
                              std::int32_t last) {
    std::int32_t count = 0;
    std::int32_t previous = kNoDay;
    for (const Placement& p : sorted) {
        if (p.day < first || p.day > last || p.day == previous) continue;
        previous = p.day;
        if (week.isWorkingDay(p.day)) ++count;
    }
    return count;
}

// How far the holidays of a rule year reach before its 1 January (`early`, days from it) and
// after its 31 December (`late`, days from it).
struct Reach {
    std::int32_t early = INT32_MAX;
    std::int32_t late = INT32_MIN;

    void add(std::int32_t day, const YearShape& year) {
        early = std::min(early, day - year.jan1);
        late = std::max(late, day - (year.jan1 + (year.leap ? 365 : 364)));
    }
    // The last holiday of any rule year lies before the first of the next one, i.e. late < 1 +
    // early, said so that a reach with no holiday at all (INT32_MIN, INT32_MAX) does not overflow.
    bool yearsApart() const { return late <= early; }
};

// Places the holidays of one rule year alone: the placements of the listed rules in a year of
// that shape, and their count of distinct working days.
class YearPlacer {
public:
    YearPlacer(const HolidaySet& set, WorkingWeek week) : set_(set), week_(week) {
        for (const HolidayRule& rule : set)
            classDays_.push_back(rule.day.kind == RuleKind::SingleDate ? nullptr : &RuleClassDays(rule.day));
    }

    std::int32_t count(const std::vector<std::int32_t>& rules, const YearShape& year, Reach* reach) {
        placements_.clear();
        for (std::int32_t i : rules) {
            const DayRule& rule = set_[i].day;
            const std::int32_t day = dayIn(i, year);
            if (day == kNoDay) continue;
            placements_.push_back({day, i, 0, rule.observance == Observance::NextWorkingDay && !week_.isWorkingDay(day)});
        }
        PlaceSubstitutes(placements_, week_);
        std::sort(placements_.begin(), placements_.end(),
                  [](const Placement& a, const Placement& b) { return a.day < b.day; });
        if (reach)
            for (const Placement& p : placements_) reach->add(p.day, year);
        return countWorkingDays(placements_, week_, INT32_MIN, INT32_MAX);
    }

    // The count for a class of year, kept per list of rules.
    std::int32_t classCount(const std::vector<std::int32_t>& rules, int yearClass, Reach* reach = nullptr) {
        auto memo = std::find_if(memos_.begin(), memos_.end(), [&](const Memo& m) { return m.rules == rules; });
        if (memo == memos_.end()) {
            memos_.push_back({rules, {}});
            memos_.back().counts.fill(-1);
            memo = memos_.end() - 1;
        }
        std::int32_t& count = memo->counts[yearClass];
        if (count < 0 || reach) count = this->count(rules, ShapeOfClass(yearClass), reach);
        return count;
    }

private:
    // A recurring rule's day by its class, a single date's by the engine.
    std::int32_t dayIn(std::int32_t rule, const YearShape& year) const {
        const ClassDays* days = classDays_[static_cast<std::size_t>(rule)];
        if (!days) return RuleDayIn(set_[static_cast<std::size_t>(rule)].day, year);
        const std::int16_t offset = (*days)[static_cast<std::size_t>(ClassOfShape(year))];
        return offset == kNoClassDay ? kNoDay : year.jan1 + offset;
    }

    struct Memo {
        std::vector<std::int32_t> rules;
        std::array<std::int32_t, kYearClassCount> counts;
    };
    const HolidaySet& set_;
    WorkingWeek week_;
    std::vector<const ClassDays*> classDays_;  // by rule, null for a single date
    std::vector<Placement> placements_;
    std::vector<Memo> memos_;
};

std::vector<std::int32_t> rulesCovering(const HolidaySet& set, int year, bool withSingleDates) {
    std::vector<std::int32_t> rules;
    for (std::size_t i = 0; i < set.size(); ++i)
        if ((withSingleDates || set[i].day.kind != RuleKind::SingleDate) && RuleCoversYear(set[i].day, year))
            rules.push_back(static_cast<std::int32_t>(i));
    return rules;
}

}  // namespace

std::int32_t HolidayDaysOnWorkingDaysByYear(const HolidaySet& set, WorkingWeek week, std::int32_t first,
                                            std::int32_t last) {
    if (last < first || week.empty() || set.empty()) return 0;
    const int from = FirstRuleYearReaching(set, week, YearOfSerialDay(first));
    const int to = YearOfSerialDay(last) + 1;  // 1 January observed on 31 December before
    return countWorkingDays(PlaceHolidaysOnDays(set, week, from, to, first, last), week, first, last);
}

std::int32_t HolidayDaysOnWorkingDays(const HolidaySet& set, WorkingWeek week, std::int32_t first, std::int32_t last) {
    if (last < first || week.empty() || set.empty()) return 0;
    const int firstYear = YearOfSerialDay(first);
    const int lastYear = YearOfSerialDay(last);
    // The rule years counted by class; their holidays lie within the span (below).
    const int from = firstYear + 1;
    const int to = lastYear - 2;
    if (to - from + 1 < kFewestYearsByClass) return HolidayDaysOnWorkingDaysByYear(set, week, first, last);

    YearPlacer placer(set, week);
    Reach reach;
    std::vector<std::int32_t> everyRecurring;
    for (std::size_t i = 0; i < set.size(); ++i)
        if (set[i].day.kind != RuleKind::SingleDate) everyRecurring.push_back(static_cast<std::int32_t>(i));
    // With every recurring rule in force each class reaches furthest (fewer holidays only move
    // substitutes less far), so these bound the reach of every piece.
    for (int c = 0; c < kYearClassCount; ++c) placer.classCount(everyRecurring, c, &reach);
    std::map<int, std::int32_t> singleYears;  // years of single dates between, and their counts
    for (const HolidayRule& rule : set)
        if (rule.day.kind == RuleKind::SingleDate && rule.day.year >= from && rule.day.year <= to)
            singleYears.emplace(rule.day.year, 0);
    for (auto& [year, count] : singleYears) count = placer.count(rulesCovering(set, year, true), ShapeOfYear(year), &reach);
    // When the rule years stay apart, each one's holidays are those it has alone, and those of the
    // rule years from..to lie from 31 December of firstYear to before 31 December of lastYear - 1.
    if (!reach.yearsApart()) return HolidayDaysOnWorkingDaysByYear(set, week, first, last);

    std::int32_t total = countWorkingDays(PlaceHolidays(set, week, firstYear - 1, firstYear), week, first, last) +
                         countWorkingDays(PlaceHolidays(set, week, lastYear - 1, lastYear + 1), week, first, last);

    std::vector<int> cuts = {from, to + 1};
    for (std::int32_t i : everyRecurring) {
        const DayRule& rule = set[i].day;
        for (int cut : {int{rule.firstYear}, rule.lastYear + 1})
            if (cut > from && cut <= to) cuts.push_back(cut);
    }
    for (const auto& [year, count] : singleYears) {
        cuts.push_back(year);
        cuts.push_back(year + 1);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const int pieceFirst = cuts[k];
        const int pieceLast = cuts[k + 1] - 1;
        if (const auto single = singleYears.find(pieceFirst); single != singleYears.end()) {
            total += single->second;
            continue;
        }
        const std::vector<std::int32_t> rules = rulesCovering(set, pieceFirst, false);
        const auto years = YearClassCounts(pieceFirst, pieceLast);
        for (int c = 0; c < kYearClassCount; ++c)
            if (years[c] != 0) total += years[c] * placer.classCount(rules, c);
    }
    return total;
}

}  // namespace quillory
