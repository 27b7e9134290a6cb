// The four presets beside the world holiday data's countries they stand for: over the years the
// presets are checked for, the days off on working days are the same, but for the differences
// listed here with their reasons. Days on a weekend are left out: the data keeps a holiday on its
// own date beside its substitute day, the presets keep the day it is observed on only, and neither
// changes a count of working days.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "datetime/utf8.h"
#include "toolkit/holiday_presets.h"
#include "toolkit/serial_days.h"
#include "toolkit/world_holidays.h"

namespace quillory {
namespace {

std::string isoDate(std::int32_t day) {
    const DateParts p = DateOfDayNumber(std::int64_t{day} + kDayZeroOffset);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", p.year, p.month, p.day);
    return text;
}

struct Difference {
    const char* preset;
    const char* date;
    bool presetOnly;  // else the data's only
    const char* why;
};

// Each difference once, with its reason.
constexpr Difference kDifferences[] = {
    {"england-wales", "1999-12-31", true, "Millennium Day: a one-off bank holiday the data does not have"},
    {"england-wales", "2002-06-03", true, "Golden Jubilee: a one-off bank holiday the data does not have"},
    {"england-wales", "2011-04-29", true, "the royal wedding: a one-off bank holiday the data does not have"},
};

struct Pair {
    const char* preset;
    const char* division;
    HolidayTypes types;
};

TEST(HolidayPresetsAsCountries, TheSameWorkingDaysOffButWhatIsListed) {
    const Pair pairs[] = {
        {"us", "US", kPublicHolidays},
        {"england-wales", "GB-ENG", kPublicHolidays | TypeBit(HolidayType::Bank)},
        {"germany", "DE", kPublicHolidays},
        {"france", "FR", kPublicHolidays},
    };
    const WorkingWeek week = WorkingWeek::MondayToFriday();
    std::set<std::string> explained;
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.preset);
        const HolidayPreset& preset = *FindHolidayPreset(FromUtf8(pair.preset));
        const HolidaySet set = HolidaySetOf(preset);
        const auto division = HolidayDivision::Load(pair.division);
        ASSERT_TRUE(division);
        for (int year = 1990; year <= 2060; ++year) {
            std::set<std::int32_t> ours, theirs;
            for (const DatedHoliday& h : HolidaysOfYear(set, week, year))
                if (week.isWorkingDay(static_cast<std::int32_t>(h.date))) ours.insert(static_cast<std::int32_t>(h.date));
            for (const WorldHoliday& h : division->HolidaysOfYear(year)) {
                if (!(pair.types & TypeBit(h.type))) continue;
                for (int i = 0; i < h.days; ++i)
                    if (week.isWorkingDay(h.day + i)) theirs.insert(h.day + i);
            }
            auto differs = [&](std::int32_t day, bool presetOnly) {
                const std::string date = isoDate(day);
                // A move by law for one year is the preset's list of moves (its rules cannot say it).
                for (const PresetMove& m : preset.moves)
                    if (m.year == year && ((presetOnly && SerialDayOf(year, m.ruleMonth, m.ruleDay) == day) ||
                                           (!presetOnly && SerialDayOf(year, m.month, m.day) == day)))
                        return;
                // Veterans Day on a weekend is observed on the Friday or Monday by 5 U.S.C. 6103; the
                // data keeps it on 11 November.
                if (std::string(pair.preset) == "us" && presetOnly) {
                    const std::int32_t nov11 = SerialDayOf(year, 11, 11);
                    if (IsoWeekdayOf(nov11) >= 6 && (day == nov11 - 1 || day == nov11 + 1)) return;
                }
                for (const Difference& d : kDifferences)
                    if (d.preset == std::string(pair.preset) && d.date == date && d.presetOnly == presetOnly) {
                        explained.insert(std::string(d.preset) + " " + d.date);
                        return;
                    }
                ADD_FAILURE() << date << (presetOnly ? " only in the preset" : " only in the data");
            };
            for (std::int32_t d : ours)
                if (!theirs.contains(d)) differs(d, true);
            for (std::int32_t d : theirs)
                if (!ours.contains(d)) differs(d, false);
        }
    }
    for (const Difference& d : kDifferences)
        EXPECT_TRUE(explained.contains(std::string(d.preset) + " " + d.date)) << "a difference no longer seen: " << d.date;
}

}  // namespace
}  // namespace quillory
