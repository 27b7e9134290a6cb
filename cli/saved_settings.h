#pragma once
// What the command line takes from the window's settings (services/settings.h, read once per
// run, never written, and no folder made for the file): the selected date-format entry with the
// custom pattern, and the first day of the week. Without a file, or for a key that is missing or
// unreadable, the window's first-run defaults hold (entry 3, "d/m/y", Monday).

#include <string>

#include "services/settings.h"
#include "toolkit/date_format_presets.h"

namespace quillory::cli {

struct SavedSettings {
    int dateFormat = kDefaultFormatIndex;  // an entry of the date-format list, 0 to 10
    std::u16string customFormat = kDefaultCustomFormat;
    int firstDayOfWeek = 1;  // 1 = Monday .. 7 = Sunday; 0: the locale's
};

SavedSettings SavedSettingsOf(const services::Settings& settings);

// The pattern of an entry of the date-format list: a preset, or the custom pattern for the last.
std::u16string EntryPattern(int entry, const SavedSettings& saved);

}  // namespace quillory::cli
