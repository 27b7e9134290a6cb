// PlaceHolidays with up to 1,000 rules made from arbitrary bytes (as many as a [Holidays]
// section holds), most of them observed on the next working day, under any working week: sets
// whose substitutes pile up over every year of the calendar included.
//
// Checked besides the sanitizers: the placements of some rule years come in order of day and
// rule, each of a rule in force that year; a holiday that stays is on its rule's day, one that
// moves is on a later working day holding no holiday that stays, and no two moved holidays share
// a day; those of a span of days are the placements of that span; the holidays of a year lie in
// it, in order.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "toolkit/holiday_placement.h"
#include "toolkit/holiday_rules.h"

namespace {

using namespace quillory;

void require(bool holds) {
    if (!holds) std::abort();
}

// A valid rule from a few bytes: a fixed day (mostly observed on the next working day), an n-th
// weekday, an Easter day or a single date, some in force for some years only.
HolidayRule ruleFrom(FuzzedDataProvider& in, int index) {
    DayRule day;
    const int month = in.ConsumeIntegralInRange(1, 12);
    const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0: day = DayRule::Nth(in.ConsumeBool() ? kLastOfMonth : in.ConsumeIntegralInRange(1, 4),
                                   in.ConsumeIntegralInRange(1, 7), month); break;
        case 1: day = DayRule::Easter(in.ConsumeIntegralInRange(kEarliestEasterOffset, kLatestEasterOffset)); break;
        case 2: {
            const int year = in.ConsumeIntegralInRange(kFirstYear, kLastYear);
            const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
            day = DayRule::Single(year, month, in.ConsumeIntegralInRange(1, month == 2 && !leap ? 28 : days[month - 1]));
            break;
        }
        case 3: day = DayRule::Fixed(month, in.ConsumeIntegralInRange(1, days[month - 1]), Observance::FridayOrMonday); break;
        case 4: day = DayRule::Fixed(month, in.ConsumeIntegralInRange(1, days[month - 1])); break;
        default: day = DayRule::Fixed(month, in.ConsumeIntegralInRange(1, days[month - 1]), Observance::NextWorkingDay);
    }
    if (day.kind != RuleKind::SingleDate && in.ConsumeBool()) {
        const int a = in.ConsumeIntegralInRange(kFirstYear, kLastYear), b = in.ConsumeIntegralInRange(kFirstYear, kLastYear);
        day = day.From(std::min(a, b)).Until(std::max(a, b));
    }
    return {u"H" + std::u16string(1, static_cast<char16_t>(u'A' + index % 26)), day};
}

bool byDayThenRule(const Placement& a, const Placement& b) { return a.day != b.day ? a.day < b.day : a.rule < b.rule; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const WorkingWeek week = WorkingWeek::FromBits(in.ConsumeIntegral<std::uint8_t>());
    const int from = in.ConsumeIntegralInRange(kFirstYear, kLastYear);
    const int to = std::min(kLastYear, from + in.ConsumeIntegralInRange(0, 3));
    const int count = in.ConsumeIntegralInRange(1, 1000);
    HolidaySet set;
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) set.push_back(ruleFrom(in, i));
    try {
        CheckHolidaySet(set);
    } catch (...) {
        std::abort();
    }

    const std::vector<Placement> placed = PlaceHolidays(set, week, from, to);
    require(std::is_sorted(placed.begin(), placed.end(), byDayThenRule));
    std::set<std::int32_t> kept, moved;
    for (const Placement& p : placed) {
        const DayRule& rule = set[static_cast<std::size_t>(p.rule)].day;
        require(p.ruleYear >= from && p.ruleYear <= to && RuleCoversYear(rule, p.ruleYear) && !p.moves);
        const std::int32_t own = RuleDayIn(rule, ShapeOfYear(p.ruleYear));
        require(own != kNoDay);
        const bool moves = rule.observance == Observance::NextWorkingDay && !week.empty() && !week.isWorkingDay(own);
        if (moves) {
            require(p.day > own && week.isWorkingDay(p.day) && moved.insert(p.day).second);
        } else {
            require(p.day == own);
            kept.insert(p.day);
        }
    }
    for (const std::int32_t day : moved) require(!kept.count(day));

    const std::int32_t firstDay = YearStartDay(from) + in.ConsumeIntegralInRange(0, 400);
    const std::int32_t lastDay = firstDay + in.ConsumeIntegralInRange(0, 800);
    std::vector<Placement> onDays = placed;
    std::erase_if(onDays, [&](const Placement& p) { return p.day < firstDay || p.day > lastDay; });
    require(PlaceHolidaysOnDays(set, week, from, to, firstDay, lastDay) == onDays);

    const std::vector<DatedHoliday> year = HolidaysOfYear(set, week, from);
    for (std::size_t i = 0; i < year.size(); ++i) {
        require(YearOfSerialDay(static_cast<std::int32_t>(year[i].date)) == from);
        require(i == 0 || year[i - 1].date <= year[i].date);
    }
    return 0;
}
