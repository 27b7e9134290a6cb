#include "toolkit/holiday_presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "holiday_test_support.h"
#include "toolkit/holiday_placement.h"
#include "toolkit/holiday_rule_text.h"
#include "datetime/utf8.h"

using namespace quillory;
using namespace quillory::testing_support;

namespace {

constexpr int kFirstCheckedYear = 1990;
constexpr int kLastCheckedYear = 2060;

// Days of the independent source that are not what was observed, with what was. The source keeps
// the rule's day in years of a move and lacks some one-off holidays.
const struct {
    const char* preset;
    const char* wrong;    // a day the source gives that was no holiday, or ""
    const char* missing;  // a holiday the source lacks, or ""
    const char* why;
} kSourceCorrections[] = {
    {"england-wales", "1995-05-01", "1995-05-08", "the early May bank holiday moved to the 50th anniversary of VE Day"},
    {"england-wales", "", "1999-12-31", "the Millennium bank holiday"},
    {"england-wales", "2002-05-27", "2002-06-04", "the spring bank holiday moved for the Golden Jubilee"},
    {"england-wales", "", "2002-06-03", "the Golden Jubilee bank holiday"},
    {"england-wales", "", "2011-04-29", "the royal wedding bank holiday"},
    {"england-wales", "2012-05-28", "2012-06-04", "the spring bank holiday moved for the Diamond Jubilee"},
};

using DaysByYear = std::map<int, std::vector<std::string>>;

// preset key -> year -> sorted days of the holidays (a day twice when two holidays share it).
std::map<std::string, DaysByYear> readExpected() {
    std::ifstream file(QUILLORY_TEST_DATA_DIR "/holidays/expected_holidays.tsv");
    EXPECT_TRUE(file.good()) << "expected_holidays.tsv not found";
    std::map<std::string, DaysByYear> out;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string preset, day;
        std::getline(fields, preset, '\t');
        std::getline(fields, day, '\t');
        out[preset][std::stoi(day.substr(0, 4))].push_back(day);
    }
    return out;
}

void replaceDay(std::vector<std::string>& days, const std::string& from, const std::string& to, const std::string& why) {
    if (!from.empty()) {
        const auto at = std::find(days.begin(), days.end(), from);
        ASSERT_NE(at, days.end()) << from << " is not there to replace: " << why;
        days.erase(at);
    }
    if (!to.empty()) days.push_back(to);
    std::sort(days.begin(), days.end());
}

std::string dayText(int year, int month, int day) { return DateText(Date(year, month, day)); }

}  // namespace

TEST(HolidayPresets, AgreeWithAnIndependentSourceFrom1990To2060) {
    std::map<std::string, DaysByYear> expected = readExpected();
    for (const auto& c : kSourceCorrections)
        replaceDay(expected[c.preset][std::stoi(std::string(c.missing).substr(0, 4))], c.wrong, c.missing, c.why);
    ASSERT_EQ(expected.size(), HolidayPresets().size());
    for (const HolidayPreset& preset : HolidayPresets()) {
        const std::string key = ToUtf8(preset.key);
        const HolidaySet set = HolidaySetOf(preset);
        for (int year = kFirstCheckedYear; year <= kLastCheckedYear; ++year) {
            std::vector<std::string> ours = DateTexts(HolidaysOfYear(set, WorkingWeek::MondayToFriday(), year));
            for (const PresetMove& move : preset.moves)
                if (move.year == year)
                    replaceDay(ours, dayText(year, move.ruleMonth, move.ruleDay), dayText(year, move.month, move.day),
                               ToUtf8(move.why));
            EXPECT_EQ(ours, expected[key][year]) << key << " " << year;
        }
    }
}

TEST(HolidayPresets, RulesAreValidAndKeysFound) {
    for (const HolidayPreset& preset : HolidayPresets()) {
        EXPECT_EQ(FindHolidayPreset(preset.key), &preset);
        EXPECT_FALSE(preset.title.empty());
        for (const HolidayRule& rule : HolidaySetOf(preset)) EXPECT_NO_THROW(CheckHolidayRule(rule)) << ToUtf8(rule.name);
        // A move names a rule of the preset and the day that rule gives.
        for (const PresetMove& move : preset.moves) {
            const auto& rules = preset.rules;
            const auto rule = std::find_if(rules.begin(), rules.end(), [&](const PresetRule& r) { return r.name == move.holiday; });
            ASSERT_NE(rule, rules.end()) << ToUtf8(move.holiday);
            EXPECT_EQ(DateText(HolidaysFromTo({{std::u16string(rule->name), rule->day}}, WorkingWeek::MondayToFriday(),
                                              Date(move.year, 1, 1), Date(move.year, 12, 31))[0].date),
                      dayText(move.year, move.ruleMonth, move.ruleDay));
        }
    }
    EXPECT_EQ(FindHolidayPreset(u"atlantis"), nullptr);
}
