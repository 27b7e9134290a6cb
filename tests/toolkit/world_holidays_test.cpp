// The world's holidays against the package their data comes from: every country and subdivision,
// 1970 to 2070, every public and bank holiday on the same day, for as many days, under the same
// name (in the division's own language). The expected holidays were written once by
// scripts/holidays/make_data.js into data/holidays/expected.txt.gz; the days we give otherwise
// are listed with their reasons in tests/toolkit/data/holidays/world_known_differences.tsv.
#include "toolkit/world_holidays.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "datetime/tzif_reader.h"
#include "toolkit/serial_days.h"

namespace quillory {
namespace {

// Both the end of the data and a read error (a negative count from gzread) end the loop, so a
// damaged file gives the text read up to that point. A file that cannot be opened gives an empty
// string, which leaves readExpected without divisions.
std::string readGzip(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return {};
    std::string out;
    char buffer[1 << 16];
    int n = 0;
    while ((n = gzread(f, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
    gzclose(f);
    return out;
}

// The offset is added in 64 bits, so a day near the ends of the 32-bit range cannot overflow
// before it is turned into a date.
std::string isoDate(std::int32_t day) {
    const DateParts p = DateOfDayNumber(std::int64_t{day} + kDayZeroOffset);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", p.year, p.month, p.day);
    return text;
}

// One holiday as compared: "2027-01-06 1 public Heilige Drei Könige".
using Entry = std::string;
using YearEntries = std::multiset<Entry>;

// A holiday in the file refers to its name by number, the index into names. The test walks codes,
// not the keys of byCode, and so keeps the file's order.
struct Expected {
    std::vector<std::string> names;
    std::vector<std::string> codes;                         // in the file's order
    std::map<std::string, std::map<int, YearEntries>> byCode;  // full sets, parents applied
};

// Turns an item of the file into the text that is compared. An item is an optional "YYYY:", month
// and day, an optional "+" with the number of days, a type letter and the name's number. With year
// 2027, "0106p0" gives "2027-01-06 1 public " and names[0]; "2026:1231+2b1a" gives "2026-12-31 2
// bank " and names[46].
Entry entryOf(int year, std::string_view item, const std::vector<std::string>& names) {
    int y = year;
    // A year in front of the item replaces the line's year in the date alone; the entry is still
    // filed under the year of its line. The size is tested first so that item[4] exists.
    if (item.size() > 5 && item[4] == ':') {
        y = std::stoi(std::string(item.substr(0, 4)));
        item.remove_prefix(5);
    }
    const int month = std::stoi(std::string(item.substr(0, 2)));
    const int day = std::stoi(std::string(item.substr(2, 2)));
    item.remove_prefix(4);
    int days = 1;
    if (!item.empty() && item[0] == '+') {
        std::size_t used = 0;
        // The number ends at the type letter, and used says how many digits it had: for "+2b1a"
        // days is 2, used is 1, and two characters are dropped to leave "b1a".
        days = std::stoi(std::string(item.substr(1)), &used);
        item.remove_prefix(1 + used);
    }
    const char* type = item[0] == 'p' ? "public" : "bank";
    // Name numbers are in base 36, so "1a" is 36 + 10 = 46. The at() below throws for a number
    // beyond the names read so far, so a name's N line has to come before the first item that uses
    // it.
    const auto nameNo = std::stoul(std::string(item.substr(1)), nullptr, 36);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %d %s ", y, month, day, days, type);
    return text + names.at(nameNo);
}

// Reads the file in one pass with the current division in code: "N " lines add a name, "=" lines
// start a division, and other lines hold a year and its items. The order of the lines matters,
// because items need their names and a subdivision needs its finished parent.
Expected readExpected() {
    Expected e;
    std::istringstream in(readGzip(QUILLORY_WORLD_HOLIDAY_DIR "/expected.txt.gz"));
    std::string line, code;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("N ", 0) == 0) {
            e.names.push_back(line.substr(2));
            continue;
        }
        if (line[0] == '=') {
            code = line.substr(1);
            e.codes.push_back(code);
            auto& years = e.byCode[code];
            // A subdivision starts as a copy of its parent's years, the parent being the code up
            // to the last dash, so its own lines need to state only what differs. The parent must
            // stand earlier in the file, complete, or at() throws or the copy lacks its later
            // lines.
            if (const auto dash = code.rfind('-'); dash != std::string::npos) years = e.byCode.at(code.substr(0, dash));
            continue;
        }
        std::istringstream items(line);
        int year = 0;
        items >> year;
        auto& set = e.byCode[code][year];
        std::string item;
        while (items >> item) {
            // Here the sign stands before the date: "+" adds to what the parent gave and "-" takes
            // away, while an item without a sign is simply added. The "+" that entryOf reads comes
            // after the date and counts days.
            if (item[0] == '+') {
                set.insert(entryOf(year, std::string_view(item).substr(1), e.names));
            } else if (item[0] == '-') {
                auto it = set.find(entryOf(year, std::string_view(item).substr(1), e.names));
                // Erasing by iterator removes one entry; erasing by value would remove all equal
                // ones from the multiset. A removal that matches nothing changes nothing.
                if (it != set.end()) set.erase(it);
            } else {
                set.insert(entryOf(year, item, e.names));
            }
        }
    }
    return e;
}

// Zones named by the rules, from the system's database (the tests' machines have tzdata).
std::int32_t zoneOffset(std::string_view zone, std::int64_t instant) {
    // Kept between calls, because the test asks for the same zones again for each division and
    // year. A zone whose bytes gave no rules is remembered too, and counts as offset 0.
    static std::map<std::string, std::optional<ZoneRules>> zones;
    auto it = zones.find(std::string(zone));
    if (it == zones.end()) {
        std::ifstream f("/usr/share/zoneinfo/" + std::string(zone), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        it = zones.emplace(std::string(zone), ReadTzif(bytes)).first;
    }
    return it->second ? it->second->AtInstant(instant).utcOffset : 0;
}

struct Known {
    std::string code;   // a division, or a country and all its subdivisions with "*": "SA*"
    std::string what;   // the name of the holiday as compared
    std::string why;
};

// The columns are parted by tabs, and the last takes the rest of its line. If the table cannot be
// opened the list is empty, and every difference that needs it becomes an unexplained one.
std::vector<Known> readKnown() {
    std::vector<Known> out;
    std::ifstream in(QUILLORY_TEST_DATA_DIR "/holidays/world_known_differences.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        Known k;
        std::getline(f, k.code, '\t');
        std::getline(f, k.what, '\t');
        std::getline(f, k.why);
        out.push_back(k);
    }
    return out;
}

// These words are what the known table writes after "calendar:", so changing one here means
// changing the table's rows too. Bases without a case of their own count as gregorian.
const char* CalendarName(WorldBase base) {
    switch (base) {
        case WorldBase::Islamic: return "islamic";
        case WorldBase::Hebrew: return "hebrew";
        case WorldBase::Persian: return "persian";
        case WorldBase::Lunisolar: return "lunisolar";
        case WorldBase::SolarTerm: return "solarterm";
        case WorldBase::Julian: return "julian";
        case WorldBase::Bengali: return "bengali";
        default: return "gregorian";
    }
}

// Whether the year is in a list such as "1970-1972,1974".
bool inYears(std::string_view list, int year) {
    // Takes the items off the front one by one. For 1974 in "1970-1972,1974" the first item spans
    // 1970 to 1972 and fails; the second has no dash, so it runs from 1974 to 1974 and matches. An
    // empty list holds no year.
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        const auto dash = item.find('-');
        const int from = std::stoi(std::string(item.substr(0, dash)));
        const int to = dash == std::string_view::npos ? from : std::stoi(std::string(item.substr(dash + 1)));
        if (year >= from && year <= to) return true;
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return false;
}

// A row matches a division (or with "*" after a prefix, its subdivisions too; "*" alone every
// division) and a name, or "calendar:NAME" every holiday of that calendar, "calendar:NAME in
// YEARS" those of the years listed.
bool isKnown(const std::vector<Known>& known, const std::string& code, const Entry& entry, const std::string& calendar) {
    // The name is what follows the third space, since it may hold spaces itself: in "2027-01-06 1
    // public Heilige Drei Könige" the spaces are at 10, 12 and 19, and the name starts at 20.
    const std::string name = entry.substr(entry.find(' ', entry.find(' ', entry.find(' ') + 1) + 1) + 1);
    const int year = std::stoi(entry.substr(0, 4));
    for (const auto& k : known) {
        // The last part tests whether the code starts with the text before the star, so "SA*"
        // covers "SA" itself as well as its subdivisions.
        const bool codeMatches = k.code == "*" || k.code == code ||
                                 (k.code.back() == '*' && code.rfind(k.code.substr(0, k.code.size() - 1), 0) == 0);
        if (!codeMatches) continue;
        const std::string prefix = "calendar:" + calendar;
        if (k.what == prefix) return true;
        if (k.what.rfind(prefix + " in ", 0) == 0 && inYears(std::string_view(k.what).substr(prefix.size() + 4), year)) return true;
        if (k.what == "*" || k.what == name) return true;
    }
    return false;
}

// Builds for each division and year the same kind of text from our rules as readExpected made from
// the file, and compares the two multisets. A holiday on a different day therefore counts twice,
// once as missing and once as extra.
TEST(WorldHolidays, AgreeWithTheirSourceOverEveryDivision1970To2070) {
    const Expected expected = readExpected();
    ASSERT_GT(expected.codes.size(), 600u) << "the expected file is missing or short";
    const auto known = readKnown();
    long matched = 0, missing = 0, extra = 0, knownMisses = 0, undatedMisses = 0;
    std::map<std::string, int> unexplained;  // "code: entry" -> count
    std::map<std::string, int> groups;       // by country and holiday, for the report
    std::map<std::string, long> knownByCalendar;
    for (const auto& code : expected.codes) {
        const auto division = HolidayDivision::Load(code);
        ASSERT_TRUE(division) << code;
        // The holidays of rules this build cannot date are counted apart, by their names; the
        // calendar of a holiday is that of the rules of its name.
        std::set<std::string> undatedNames;
        // Filled rule by rule: a gregorian rule sets the calendar only if the name has none yet,
        // while another calendar overwrites it, so the order of the two does not matter.
        std::map<std::string, std::string> calendarOf;
        std::vector<WorldRuleDay> days;
        for (const auto& rule : division->rules()) {
            const std::string name(PickName(rule.names, division->languages()));
            // The year 2000 serves as a trial; only whether the rule can be dated counts, not the
            // days found. One such rule marks its name, even if other rules of that name can be
            // dated.
            if (!rule.form || !WorldRuleDaysOf(*rule.form, 2000, nullptr, days)) undatedNames.insert(name);
            // a name one of whose rules follows another calendar is of that calendar
            if (rule.form && (std::string(CalendarName(rule.form->base)) != "gregorian" || !calendarOf.count(name)))
                calendarOf[name] = CalendarName(rule.form->base);
        }
        // An entry "A (B)" whose full name belongs to no rule is looked up again as "A", so a
        // holiday with an addition in brackets keeps the calendar of its base name.
        auto calendar = [&](const Entry& e) {
            std::string name = e.substr(e.find(' ', e.find(' ', e.find(' ') + 1) + 1) + 1);
            if (auto it = calendarOf.find(name); it != calendarOf.end()) return it->second;
            if (const auto open = name.rfind(" ("); open != std::string::npos)
                if (auto it = calendarOf.find(name.substr(0, open)); it != calendarOf.end()) return it->second;
            return std::string("gregorian");
        };
        auto undated = [&](const Entry& e) {
            std::string name = e.substr(e.find(' ', e.find(' ', e.find(' ') + 1) + 1) + 1);
            if (undatedNames.count(name)) return true;
            const auto open = name.rfind(" (");
            return open != std::string::npos && undatedNames.count(name.substr(0, open)) > 0;
        };
        for (int year = 1970; year <= 2070; ++year) {
            YearEntries ours;
            for (const auto& h : division->HolidaysOfYear(year, zoneOffset)) {
                // The expected entries know only these two types, so a holiday of another type
                // would show up as extra.
                if (h.type != HolidayType::Public && h.type != HolidayType::Bank) continue;
                ours.insert(isoDate(h.day) + " " + std::to_string(h.days) + " " + std::string(HolidayTypeName(h.type)) +
                            " " + division->NameUtf8(h));
            }
            const auto found = expected.byCode.at(code).find(year);
            const YearEntries none;
            const YearEntries& theirs = found == expected.byCode.at(code).end() ? none : found->second;
            std::vector<Entry> only1, only2, both;
            // Both multisets are sorted, as set_difference needs, and repeats count: an entry
            // twice in theirs and once in ours is missing once.
            std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(), std::back_inserter(only1));
            std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(), std::back_inserter(only2));
            matched += static_cast<long>(theirs.size() - only1.size());
            for (const auto& e : only1) {
                ++missing;
                if (undated(e)) {
                    ++undatedMisses;
                    continue;
                }
                // The groups drop the date (the first 11 characters) and the subdivision, so one
                // holiday missing in many years and regions of a country becomes a single line of
                // the report with a high count.
                if (isKnown(known, code, e, calendar(e))) ++knownMisses, ++knownByCalendar[calendar(e)];
                else ++unexplained[code + " missing: " + e], ++groups[code.substr(0, 2) + " missing " + e.substr(11)];
            }
            for (const auto& e : only2) {
                ++extra;
                if (isKnown(known, code, e, calendar(e))) ++knownMisses, ++knownByCalendar[calendar(e)];
                else ++unexplained[code + " extra:   " + e], ++groups[code.substr(0, 2) + " extra " + e.substr(11)];
            }
        }
    }
    const double agreement = 100.0 * static_cast<double>(matched) / static_cast<double>(matched + missing + extra);
    long unexplainedCount = 0;
    for (const auto& [what, count] : unexplained) unexplainedCount += count;
    // apart from the differences of the known table and of rules this build cannot date
    const double dated = 100.0 * static_cast<double>(matched) / static_cast<double>(matched + unexplainedCount);
    std::printf("world holidays 1970-2070: %ld holiday-days agree, %ld missing, %ld extra: agreement %.3f%% "
                "(%ld of the differences in the known table; %ld missing from rules this build cannot date; "
                "%.3f%% apart from those)\n",
                matched, missing, extra, agreement, knownMisses, undatedMisses, dated);
    for (const auto& [cal, count] : knownByCalendar) std::printf("  known differences, %s: %ld\n", cal.c_str(), count);
    std::vector<std::pair<int, std::string>> largest;
    // Counts are negated so that the ascending sort puts the largest first, with equal counts in
    // order of their text; printing turns the sign back.
    for (const auto& [what, count] : groups) largest.emplace_back(-count, what);
    std::sort(largest.begin(), largest.end());
    if (largest.size() > 40) largest.resize(40);
    for (const auto& [count, what] : largest) std::printf("  %5d  %s\n", -count, what.c_str());
    // The printed report stops at 40 groups; this variable names a file that receives every
    // unexplained difference.
    if (const char* all = std::getenv("QUILLORY_WORLD_DIFFERENCES")) {
        std::ofstream out(all);
        for (const auto& [what, count] : unexplained) out << what << '\n';
    }
    EXPECT_GE(dated, 99.9);
    // Stricter than the percentage above: a single difference outside the table fails the test,
    // even when 99.9 is reached.
    EXPECT_TRUE(unexplained.empty()) << unexplained.size() << " differences not in the known table";
}

}  // namespace
}  // namespace quillory
