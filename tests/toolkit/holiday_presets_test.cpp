#include "toolkit/holiday_presets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
    // The year of a correction is taken from this day, so each row gives one, and the wrong day is
    // looked for in that same year.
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
    // ASSERT_TRUE cannot be used in a function that returns a value, so a missing file is reported
    // here and the map comes back empty.
    EXPECT_TRUE(file.good()) << "expected_holidays.tsv not found";
    std::map<std::string, DaysByYear> out;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string preset, day;
        std::getline(fields, preset, '\t');
        std::getline(fields, day, '\t');
        // The days stay in file order, so the file has to list those of a year in ascending order:
        // the comparison goes position by position.
        out[preset][std::stoi(day.substr(0, 4))].push_back(day);
    }
    return out;
}

// Takes out one copy of a day, so a second holiday on the same day stays. An empty "from" only
// adds. A failed ASSERT_NE leaves just this function; the calling test goes on.
void replaceDay(std::vector<std::string>& days, const std::string& from, const std::string& to, const std::string& why) {
    if (!from.empty()) {
        const auto at = std::find(days.begin(), days.end(), from);
        ASSERT_NE(at, days.end()) << from << " is not there to replace: " << why;
        days.erase(at);
    }
    if (!to.empty()) days.push_back(to);
    // Text order is date order for zero-padded yyyy-mm-dd. In 2002 the source gains 06-04 first
    // and 06-03 after it, which has to end up in front.
    std::sort(days.begin(), days.end());
}

std::string dayText(int year, int month, int day) { return DateText(Date(year, month, day)); }

}  // namespace

TEST(HolidayPresets, AgreeWithAnIndependentSourceFrom1990To2060) {
    std::map<std::string, DaysByYear> expected = readExpected();
    for (const auto& c : kSourceCorrections)
        replaceDay(expected[c.preset][std::stoi(std::string(c.missing).substr(0, 4))], c.wrong, c.missing, c.why);
    // Has to come before the loop, where expected[key] would add an empty entry for an unknown
    // key.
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
            // The rule is evaluated alone, so no other holiday of the preset can push its observed
            // day.
            EXPECT_EQ(DateText(HolidaysFromTo({{std::u16string(rule->name), rule->day}}, WorkingWeek::MondayToFriday(),
                                              Date(move.year, 1, 1), Date(move.year, 12, 31))[0].date),
                      dayText(move.year, move.ruleMonth, move.ruleDay));
        }
    }
    EXPECT_EQ(FindHolidayPreset(u"atlantis"), nullptr);
}

namespace {

// A digest of the dated holidays of one span: their count and the FNV-1a hash of their serial
// days and names (UTF-16 code units), in order.
struct Digest {
    std::size_t count = 0;
    std::uint64_t hash = 14695981039346656037ull;

    void add(std::uint32_t unit) { hash = (hash ^ unit) * 1099511628211ull; }
    void add(std::int32_t day, const std::u16string& name) {
        ++count;
        add(static_cast<std::uint32_t>(day));
        for (char16_t c : name) add(c);
    }
};

// The holidays as HolidaysFromTo finds them, its placements named by their rules: a copy of the
// name for each of the 900,000 would cost most of the time.
std::string digestLine(const std::string& key, WorkingWeek week, int first, int last) {
    const HolidaySet set = HolidaySetOf(*FindHolidayPreset(FromUtf8(key)));
    Digest digest;
    for (const Placement& p : PlaceHolidaysOnDays(set, week, FirstRuleYearReaching(set, week, first), last + 1,
                                                  YearStartDay(first), YearStartDay(last + 1) - 1))
        digest.add(p.day, set[static_cast<std::size_t>(p.rule)].name);
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(digest.hash));
    return key + "\t" + std::to_string(week.bits()) + "\t" + std::to_string(first) + "\t" + std::to_string(last) +
           "\t" + std::to_string(digest.count) + "\t" + hash;
}

}  // namespace

// Every preset's holidays of every year 1..9999, in two working weeks where it has substitute
// days (they depend on the week), against the digest of the dates and names they had when written
// (data/holidays/preset_dates.tsv, one line a preset, week and thousand years). To write the
// file afresh after a deliberate change: QUILLORY_WRITE_PRESET_DATES=<file> ./test_holiday_presets.
TEST(HolidayPresets, EveryYearsDatesAsDigested) {
    std::vector<std::string> lines;
    for (const HolidayPreset& preset : HolidayPresets()) {
        const bool substitutes = std::any_of(preset.rules.begin(), preset.rules.end(), [](const PresetRule& r) {
            return r.day.observance == Observance::NextWorkingDay;
        });
        for (const WorkingWeek week : {WorkingWeek::MondayToFriday(), WorkingWeek::FromBits(0b1001111)}) {
            if (week != WorkingWeek::MondayToFriday() && !substitutes) continue;  // the week moves none of its days
            for (int first = kFirstYear; first <= kLastYear; first += 1000)
                lines.push_back(digestLine(ToUtf8(preset.key), week, first, std::min(first + 999, kLastYear)));
        }
    }
    if (const char* path = std::getenv("QUILLORY_WRITE_PRESET_DATES")) {
        std::ofstream out(path);
        out << "# preset\tworking week (bits, Monday = 1)\tfirst year\tlast year\tholidays\tFNV-1a of their days and names\n";
        for (const std::string& line : lines) out << line << "\n";
        return;
    }
    std::ifstream file(QUILLORY_TEST_DATA_DIR "/holidays/preset_dates.tsv");
    ASSERT_TRUE(file.good()) << "preset_dates.tsv not found";
    std::vector<std::string> expected;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#') expected.push_back(line);
    EXPECT_EQ(lines, expected);
}
