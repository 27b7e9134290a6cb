// The rule engine's forms as the user's rules use them: each kind of rule (toolkit/holiday_rules.h)
// is dated by the engine exactly as the data's grammar (toolkit/world_holiday_rule.h) dates the
// text that says the same.
#include "toolkit/rule_engine.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "toolkit/holiday_rules.h"
#include "toolkit/serial_days.h"
#include "toolkit/world_holiday_rule.h"

namespace quillory {
namespace {

constexpr int kMonday = 1, kThursday = 4, kSunday = 7;

TEST(RuleEngine, TheUsersRulesAreFormsOfTheDataGrammar) {
    const struct {
        DayRule rule;
        const char* text;
        const char* why;
    } cases[] = {
        {DayRule::Fixed(12, 25), "12-25", "a fixed day"},
        {DayRule::Fixed(2, 29), "02-29", "29 February, in leap years only"},
        {DayRule::Fixed(12, 25, Observance::NextWorkingDay), "12-25",
         "the move to the next working day is the set's, not the form's"},
        {DayRule::Fixed(1, 1, Observance::FridayOrMonday),
         "01-01 if saturday then previous friday if sunday then next monday", "observed on 31 December before"},
        {DayRule::Fixed(7, 4, Observance::FridayOrMonday),
         "07-04 if saturday then previous friday if sunday then next monday", "Friday or Monday"},
        {DayRule::Nth(3, kMonday, 1), "3rd monday in January", "an nth weekday"},
        {DayRule::Nth(4, kThursday, 11), "4th thursday in November", "the 4th, the last that every month has"},
        {DayRule::Last(kMonday, 5), "monday before 06-01", "the last weekday of a month"},
        {DayRule::Last(kMonday, 2), "monday before 03-01", "the last of February, leap or not"},
        {DayRule::Last(kSunday, 12), "sunday before 01-01", "the last of December, a step back from the next year"},
        {DayRule::Easter(-2), "easter -2", "Good Friday"},
        {DayRule::Easter(kEarliestEasterOffset), "easter -80", "the earliest offset, in the year before's reach"},
        {DayRule::Easter(kLatestEasterOffset), "easter 250", "the latest offset"},
        {DayRule::Single(2023, 5, 8), "2023-05-08", "one date"},
    };
    // Both give a set of days: the rule's by its rule years, the text's by the years its days end
    // in. Far from the ends of the years looked at, the two sets are the same.
    const int first = 1901, last = 2099;
    const std::int32_t from = YearStartDay(first + 1), to = YearStartDay(last) - 1;
    for (const auto& c : cases) {
        const WorldRuleForm form = EngineForm(c.rule);
        std::set<std::int32_t> ours, grammar;
        for (int year = first; year <= last; ++year) {
            const std::int32_t day = EngineDayOf(form, year);
            if (day != kNoRuleDay && day >= from && day <= to) ours.insert(day);
        }
        const auto parsed = ParseWorldRule(c.text);
        ASSERT_TRUE(parsed) << c.text;
        std::vector<WorldRuleDay> days;
        for (int year = first; year <= last; ++year) {
            ASSERT_TRUE(WorldRuleDaysOf(*parsed, year, nullptr, days)) << c.text;
            for (const WorldRuleDay& d : days)
                if (d.day >= from && d.day <= to) grammar.insert(d.day);
        }
        EXPECT_FALSE(ours.empty()) << c.why;
        EXPECT_EQ(ours, grammar) << c.text << ": " << c.why;
    }
}

// One base day: the move made and the day kept beside it, and the filters.
TEST(RuleEngine, OccurrenceOfOneBaseDay) {
    const std::int32_t saturday = SerialDayOf(2027, 12, 25), sunday = saturday + 1;
    WorldRuleForm form;
    form.moves = {WorldMove{1u << 5, true, 1, true}};  // and if saturday then next monday
    form.keepDay = true;
    WorldRuleDay days[2];
    ASSERT_EQ(OccurrenceDays(form, saturday, days), 2);
    EXPECT_EQ(days[0].day, saturday);
    EXPECT_FALSE(days[0].moved);
    EXPECT_EQ(days[1].day, saturday + 2);
    EXPECT_TRUE(days[1].moved);
    ASSERT_EQ(OccurrenceDays(form, sunday, days), 1) << "no move on a Sunday";
    EXPECT_EQ(days[0].day, sunday);

    WorldRuleForm onWeekdays;
    onWeekdays.onWeekdays = 0x1F;  // Monday to Friday
    EXPECT_EQ(OccurrenceDays(onWeekdays, saturday, days), 0);
    WorldRuleForm since;
    since.since = saturday + 1;
    EXPECT_EQ(OccurrenceDays(since, saturday, days), 0);
    EXPECT_EQ(OccurrenceDays(since, sunday, days), 1);
}

}  // namespace
}  // namespace quillory
