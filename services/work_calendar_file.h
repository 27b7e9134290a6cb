#pragma once
// The working week and the holiday rules in the settings file, each in a section of its own
// beside "Settings", whose keys they never touch:
//
//   [WorkingDays]          [Holidays]
//   Monday=1               Holiday1=New Year's Day: 01-01, observed next working day
//   ...                    Holiday2=Good Friday: Easter-2
//   Sunday=0               ...
//
// WorkingDays: seven booleans, read as those of "Settings" are; a day whose key is missing or
// unreadable is a working day when the user's locale works on it. The section is written once it
// says something: when the file holds it already or the week differs from the locale's, so that
// a user who never set a week keeps following the locale.
//
// Holidays: one rule per key in the text form of toolkit/holiday_rule_text.h, in the order of the
// keys; any key name is read, "Holiday1", "Holiday2" ... are written. Lines starting with ";" or
// "#" are comments. Any other line that gives no rule (its text is no rule, its key stands a
// second time, it has no "=", it holds bytes that are not UTF-8, it is longer than a value is
// read, it comes after the first kMaxHolidayRules rules) is listed in `unread`, never rewritten:
// it stays in the file as it is.
// The rules are written only when they differ from those read, replacing those lines alone.
//
// Usable without a window (the command line reads the same sections). Nothing here raises but
// IniFile's own errors.

#include <QString>
#include <string>
#include <vector>

#include "services/ini_file.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"

namespace quillory::services {

inline constexpr int kMaxHolidayRules = 1000;

WorkingWeek ReadWorkingWeek(const IniFile& file, WorkingWeek localeWeek);
void WriteWorkingWeek(IniFile& file, WorkingWeek week, WorkingWeek localeWeek);

struct HolidaySection {
    struct Unread {
        QString line;     // as it stands in the file, blanks around it dropped
        std::u16string why;
    };
    HolidaySet rules;               // in the order of their keys
    std::vector<QString> ruleKeys;  // the key each rule was read from
    std::vector<Unread> unread;
    std::vector<QString> unreadKeys;  // the keys of the unread lines that have one
};

HolidaySection ReadHolidaySection(const IniFile& file);

// Puts `rules` in place of the rules read; the unread lines stay where they are.
void WriteHolidaySection(IniFile& file, const HolidaySection& asRead, const HolidaySet& rules);

// A message naming the unread lines (the first ten of them) and the file; empty when all were read.
std::u16string UnreadHolidayLinesMessage(const HolidaySection& section, const QString& path);

}  // namespace quillory::services
