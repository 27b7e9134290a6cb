#pragma once
// The holiday rules in section [Holidays] of the settings file (a row of services/settings.h):
//
//   [Holidays]
//   Holiday1=New Year's Day: 01-01, observed next working day
//   Holiday2=Good Friday: Easter-2
//
// One rule per key in the text form of toolkit/holiday_rule_text.h, in the order of the
// keys; any key name is read, "Holiday1", "Holiday2" ... are written. Lines starting with ";" or
// "#" are comments. Any other line that gives no rule (its text is no rule, its key stands a
// second time, it has no "=", it holds bytes that are not UTF-8, it is longer than a value is
// read, it comes after the first kMaxHolidayRules rules, it stands in a second section
// [Holidays]) is counted in `unread`, never rewritten: it stays in the file as it is.
// The rules are written only when they differ from those read, replacing those lines alone.
//
// Cost: a section at the file's largest size (a million lines) is read in one walk of its bytes,
// each line decoded only while it may still become a rule or be named; the lines past that are
// counted, not kept.
//
// Usable without a window (the command line reads the same sections). Nothing here raises but
// IniFile's own errors.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "services/ini_file.h"
#include "toolkit/holiday_rules.h"

namespace quillory::services {

inline constexpr int kMaxHolidayRules = 1000;

// The lines that give no rule: the first few with the reason, and how many in all.
struct UnreadLines {
    static constexpr std::size_t kKept = 10;
    struct Line {
        std::u16string line;  // as it stands in the file, blanks around it dropped
        std::u16string why;
    };
    std::vector<Line> first;  // the first kKept of them, in file order
    std::size_t count = 0;
    bool empty() const { return count == 0; }
};

struct HolidaySection {
    using Unread = UnreadLines::Line;
    HolidaySet rules;               // in the order of their keys
    std::vector<std::u16string> ruleKeys;  // the key each rule was read from
    UnreadLines unread;
    // The numbers N of the unread lines' keys "HolidayN" (any case), in order: keys the rules
    // written must not take.
    std::vector<int> unreadKeyNumbers;
};

HolidaySection ReadHolidaySection(const IniFile& file);

// Puts `rules` in place of the rules read; the unread lines stay where they are.
void WriteHolidaySection(IniFile& file, const HolidaySection& asRead, const HolidaySet& rules);

// A message naming the unread lines (the first ten of them) and the file; empty when all were read.
std::u16string UnreadHolidayLinesMessage(const HolidaySection& section, std::u16string_view path);

}  // namespace quillory::services
