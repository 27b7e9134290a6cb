/*
 * Tests the text form of a holiday rule in both directions: ParseRuleText turns a name, a colon, a
 * day and options into a HolidayRule, and RuleText writes a rule back in one plain form. Reading
 * is lenient about case, blanks, option order and wording, while writing is uniform, so a text may
 * come back changed but the rule it stands for may not. The preset rules make the full round trip,
 * two tables pin the accepted spellings, and another fixes the exact message for texts that are
 * refused.
 */
#include "toolkit/holiday_rule_text.h"

#include <gtest/gtest.h>

#include "holiday_test_support.h"
#include "toolkit/holiday_presets.h"
#include "datetime/utf8.h"

using namespace quillory;
using namespace quillory::testing_support;

// Goes from rule to text to rule, so a field that the writer leaves out or the reader misreads
// shows up as an unequal rule. A new preset is covered without a change here, as long as
// HolidayPresets lists it.
TEST(HolidayRuleText, EveryPresetRuleReadsBackAsItself) {
    for (const HolidayPreset& preset : HolidayPresets())
        for (const HolidayRule& rule : HolidaySetOf(preset)) {
            const std::u16string text = RuleText(rule);
            EXPECT_EQ(ParseRuleText(text), rule) << ToUtf8(text);
        }
    // Pins one written text in full, since the round trip alone would also pass if reader and
    // writer shared a different spelling. Index 4 is Juneteenth's place in the "us" set, so a rule
    // added before it in that preset breaks this check.
    EXPECT_EQ(ToUtf8(RuleText(HolidaySetOf(*FindHolidayPreset(u"us"))[4])),
              "Juneteenth National Independence Day: 06-19, observed Friday or Monday, from 2021");
}

// Feeds each text to the reader, then writes the expected rule and not the parsed one, so a
// failure of the reader and a failure of the writer are reported apart.
TEST(HolidayRuleText, ReadsEachFormAndWritesItPlainly) {
    const Observance fridayOrMonday = Observance::FridayOrMonday;
    const Observance nextWorkingDay = Observance::NextWorkingDay;
    const struct {
        std::u16string text;
        // The rule the text must equal, name included: the name keeps its own letter case, as
        // "christmas day" does, while the words after the colon are matched in any case.
        HolidayRule rule;
        std::u16string written;  // empty: the text itself
        const char* why;
    } cases[] = {
        {u"Christmas Day: 12-25, observed next working day", {u"Christmas Day", DayRule::Fixed(12, 25, nextWorkingDay)}, u"", ""},
        {u"  christmas day :  12-25 ,  OBSERVED  next   working DAY  ",
         {u"christmas day", DayRule::Fixed(12, 25, nextWorkingDay)}, u"christmas day: 12-25, observed next working day",
         "blanks dropped, words in any case"},
        {u"Juneteenth: 6-19, from 2021, observed friday or monday",
         {u"Juneteenth", DayRule::Fixed(6, 19, fridayOrMonday).From(2021)},
         u"Juneteenth: 06-19, observed Friday or Monday, from 2021", "options in any order; one-digit month"},
        {u"Old: 01-01, until 1999, from 0800", {u"Old", DayRule::Fixed(1, 1).From(800).Until(1999)},
         u"Old: 01-01, from 0800, until 1999", "four-digit years"},
        {u"Leap day: 02-29", {u"Leap day", DayRule::Fixed(2, 29)}, u"", "29 February in leap years"},
        {u"Memorial Day: last monday of may", {u"Memorial Day", DayRule::Last(1, 5)}, u"Memorial Day: last Monday of May", ""},
        {u"Thanksgiving: 4th Thursday of November", {u"Thanksgiving", DayRule::Nth(4, 4, 11)}, u"", ""},
        {u"Good Friday: Easter-2", {u"Good Friday", DayRule::Easter(-2)}, u"", ""},
        {u"Whit Monday: easter+50", {u"Whit Monday", DayRule::Easter(50)}, u"Whit Monday: Easter+50", ""},
        {u"Easter Sunday: Easter+0", {u"Easter Sunday", DayRule::Easter(0)}, u"Easter Sunday: Easter", ""},
        {u"Coronation: 2023-05-08", {u"Coronation", DayRule::Single(2023, 5, 8)}, u"", ""},
        {u"Charlemagne: 800-12-25", {u"Charlemagne", DayRule::Single(800, 12, 25)}, u"Charlemagne: 0800-12-25", ""},
        {u"Ratio 3:2 day: 03-02", {u"Ratio 3:2 day", DayRule::Fixed(3, 2)}, u"", "the last colon ends the name"},
        {u"Key=Value; [Section] #1: 01-01", {u"Key=Value; [Section] #1", DayRule::Fixed(1, 1)}, u"",
         "what an INI file might trip on stays inside the value"},
        {u"Fête du Travail: 05-01", {u"Fête du Travail", DayRule::Fixed(5, 1)}, u"", "non-ASCII name"},
        {u"元日 🎍: 01-01", {u"元日 🎍", DayRule::Fixed(1, 1)}, u"", "name beyond the BMP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseRuleText(c.text), c.rule) << ToUtf8(c.text) << " " << c.why;
        // The written form differs from the input where numbers are normalised: offset 0 loses its
        // sign and digit and gives "Easter", a one-digit month becomes 06, and year 800 is padded
        // to 0800.
        EXPECT_EQ(ToUtf8(RuleText(c.rule)), ToUtf8(c.written.empty() ? c.text : c.written)) << c.why;
    }
}

// The forms a person writes for a yearly holiday read as the rule the plain form says.
TEST(HolidayRuleText, ReadsTheFormsPeopleWrite) {
    const struct {
        std::u16string text;
        // Weekdays around Easter are counted from a Sunday, weekday 7: the Friday before is 5 - 7
        // = -2 and the Monday after is +1. The Sunday before or after is a full week away, -7 or
        // +7, and not Easter itself.
        DayRule day;
    } cases[] = {
        {u"X: December 25", DayRule::Fixed(12, 25)},
        {u"X: 25 December", DayRule::Fixed(12, 25)},
        {u"X: 25 Dec", DayRule::Fixed(12, 25)},
        {u"X: Dec. 25th", DayRule::Fixed(12, 25)},
        {u"X: sept 1", DayRule::Fixed(9, 1)},
        {u"X: 12-25", DayRule::Fixed(12, 25)},
        {u"X: July 4, observed Friday or Monday", DayRule::Fixed(7, 4, Observance::FridayOrMonday)},
        {u"X: last Monday of May", DayRule::Last(1, 5)},
        {u"X: first Monday in September", DayRule::Nth(1, 1, 9)},
        {u"X: the fourth Thursday of November", DayRule::Nth(4, 4, 11)},
        {u"X: Easter + 1", DayRule::Easter(1)},
        {u"X: Easter - 2", DayRule::Easter(-2)},
        {u"X: the Monday after Easter", DayRule::Easter(1)},
        {u"X: Friday before Easter", DayRule::Easter(-2)},
        {u"X: the Sunday after Easter", DayRule::Easter(7)},
        {u"X: the Sunday before Easter", DayRule::Easter(-7)},
    };
    // Compares the day part only, which includes the observance; the name X is there because a
    // text without a name is refused.
    for (const auto& c : cases) EXPECT_EQ(ParseRuleText(c.text).day, c.day) << ToUtf8(c.text);
    EXPECT_EQ(ToUtf8(RuleText(ParseRuleText(u"Christmas Day: December 25"))), "Christmas Day: 12-25")
        << "written back in the plain form";
}

TEST(HolidayRuleText, SaysWhatCannotBeRead) {
    const struct {
        std::u16string text;
        // Compared word for word, so rewording a message means changing its row. The part at fault
        // is quoted without the blanks around a sign: "Easter + x" is reported as "Easter+x". A
        // yearly 02-30 is refused for any year, while 2023-02-29 is refused "in that year",
        // because 02-29 is a valid yearly rule and is missing only from common years.
        const char* message;
    } cases[] = {
        {u"Christmas 12-25", "There is no \":\" between the name and the day; write it as \"Christmas Day: 12-25\"."},
        {u": 12-25", "A holiday needs a name."},
        {u"X\tY: 12-25", "The name holds a control character or line break."},
        {u"X:", "No day follows the name."},
        {u"X: , from 1990", "No day follows the name."},
        {u"X: Xmas", "\"Xmas\" is no day: write 12-25, December 25, 4th Thursday of November, Easter+1 or 2022-06-03."},
        {u"X: 12", "\"12\" is no day: write 12-25, December 25, 4th Thursday of November, Easter+1 or 2022-06-03."},
        {u"X: 1-2-3-4", "\"1-2-3-4\" is no day: write 12-25, December 25, 4th Thursday of November, Easter+1 or 2022-06-03."},
        {u"X: 13-01", "There is no month 13."},
        {u"X: 02-30", "February has no day 30."},
        {u"X: 12-3x", "\"12-3x\" is no day of a month: write it as 12-25."},
        {u"X: 2023-02-29", "February has no day 29 in that year."},
        {u"X: 10000-01-01", "\"10000-01-01\" is no date: write it as 2022-06-03."},
        {u"X: 5th Monday of May",
         "\"5th\" is not 1st, 2nd, 3rd, 4th or last: write it as in \"4th Thursday of November\" or \"last Monday of May\"."},
        {u"X: December 32", "December has no day 32."},
        {u"X: Decem 25x", "\"Decem\" is not 1st, 2nd, 3rd, 4th or last: write it as in \"4th Thursday of November\" or "
                          "\"last Monday of May\"."},
        {u"X: Funday after Easter", "\"Funday\" is no weekday."},
        {u"X: Easter + x", "\"Easter+x\" is no day from Easter: write Easter+1 or Easter-2."},
        {u"X: 1st Funday of May", "\"Funday\" is no weekday."},
        {u"X: 1st Monday at May", "Write the weekday of a month as in \"4th Thursday of November\" or \"last Monday of May\"."},
        {u"X: last Monday of Mai", "\"Mai\" is no month."},
        {u"X: Easter*2", "\"Easter*2\" is no day from Easter: write Easter+1 or Easter-2."},
        {u"X: Easter+300", "The day must lie from 80 days before to 250 days after Easter, not 300 days from it."},
        {u"X: Easter+1, observed next working day", "Only a fixed day of a month can be observed on another day."},
        {u"X: 12-25, observed soon",
         "\"observed soon\" is no option: write \"observed Friday or Monday\", \"observed next working day\", \"from 1990\" "
         "or \"until 2030\"."},
        {u"X: 12-25, from 1990, from 1991", "\"from\" is given twice."},
        {u"X: 12-25, observed next working day, observed Friday or Monday", "\"observed\" is given twice."},
        {u"X: 12-25, from 19x0", "\"from 19x0\" gives no year: write it as \"from 1990\"."},
        {u"X: 12-25,", "An option between two commas is empty."},
        {u"X: 2022-06-03, from 2022", "A single date has no first or last year."},
        {u"X: 12-25, from 2030, until 2020", "The first year 2030 is after the last year 2020."},
        {u"X: 12-25, until 0", "The last year must be 1 to 9999, not 0."},
    };
    // A text that is accepted by mistake yields "<no error>" and so fails against its row.
    for (const auto& c : cases) EXPECT_EQ(ErrorMessage([&] { ParseRuleText(c.text); }), c.message) << ToUtf8(c.text);
    // The writer checks the rule as well: DayRule::Fixed(2, 30) can be built without an error, and
    // the refusal comes when RuleText is asked for its text, with the message the reader gives for
    // 02-30.
    EXPECT_EQ(ErrorMessage([] { RuleText(Rule(DayRule::Fixed(2, 30))); }), "February has no day 30.");
}
