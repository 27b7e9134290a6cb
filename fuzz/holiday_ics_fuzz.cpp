// HolidaysFromIcs with arbitrary texts (a calendar downloaded from anywhere), then the holidays of
// what it imported, and their export read back. libical is linked as it is, not instrumented.
//
// Checked besides the sanitizers (leaks included): a text is refused with an IcsError that has a
// message, or imported event by event, each refusal a message; every rule imported is valid and
// its text form reads back as itself; the rules give their holidays for a year and count working
// days over the years 1 to 9999; the export of a year of them imports again without a refusal as
// those holidays, each a single date of its name.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <libical/ical.h>

#include "toolkit/holiday_ics.h"
#include "toolkit/holiday_rule_text.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_days.h"
#include "datetime/utf8.h"

namespace {

using namespace quillory;

void require(bool holds) {
    if (!holds) std::abort();
}

// Names are compared as UTF-8: a lone surrogate read from bytes that were not UTF-8 is written as
// U+FFFD.
bool sameName(const std::u16string& a, const std::u16string& b) { return ToUtf8(a) == ToUtf8(b); }

void checkExportOfYear(const HolidaySet& set, WorkingWeek week, int year) {
    const std::vector<DatedHoliday> holidays = HolidaysOfYear(set, week, year);
    const IcsImport again = HolidaysFromIcs(HolidaysAsIcs(set, week, year, year, 46'000.5));
    require(again.refused.empty() && again.rules.size() == holidays.size());
    for (std::size_t i = 0; i < holidays.size(); ++i) {
        const DateParts date = SplitDate(holidays[i].date);
        require(again.rules[i].day == DayRule::Single(date.year, date.month, date.day));
        require(sameName(again.rules[i].name, holidays[i].name));
    }
}

// libical keeps its temporary strings in a ring that frees each one some thousand strings later;
// freed at the end of each input, they leave the fuzzer's leak check (which runs when an input
// frees less than it allocates) nothing but real leaks to look at.
struct FreeLibicalRing {
    ~FreeLibicalRing() { icalmemory_free_ring(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const FreeLibicalRing freeRing;
    IcsImport imported;
    try {
        imported = HolidaysFromIcs(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const IcsError& e) {
        require(!e.message().empty());
        return 0;
    } catch (...) {
        std::abort();
    }
    for (const std::u16string& message : imported.refused) require(!message.empty());
    if (imported.rules.empty()) return 0;

    const HolidaySet& set = imported.rules;
    std::set<int> years;  // the first year of each rule, a few of them
    for (const HolidayRule& rule : set) {
        try {
            CheckHolidayRule(rule);
            require(ParseRuleText(RuleText(rule)) == rule);
        } catch (...) {
            std::abort();
        }
        if (years.size() < 3) years.insert(rule.day.kind == RuleKind::SingleDate ? rule.day.year : rule.day.firstYear);
    }
    const WorkingWeek week = WorkingWeek::MondayToFriday();
    for (const int year : years) checkExportOfYear(set, week, year);
    const std::int32_t working = WorkingDaysBetween(kFirstSerialDay, kLastSerialDay, week, set, EndDate::Included);
    require(working >= 0 && working <= WorkingWeekdaysIn(kFirstSerialDay, kLastSerialDay, week));
    return 0;
}
