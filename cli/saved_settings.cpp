#include "cli/saved_settings.h"

namespace quillory::cli {

SavedSettings SavedSettingsOf(const services::Settings& settings) {
    using services::Setting;
    SavedSettings saved;
    saved.dateFormat = settings.integer(Setting::DateFormat);
    saved.customFormat = settings.text(Setting::CustomFormat);
    // An index that leaves the window's calendars as they are leaves them at the locale's first day.
    saved.firstDayOfWeek = services::FirstDayOfIndex(settings.integer(Setting::FirstDayOfWeek)).value_or(0);
    return saved;
}

std::u16string EntryPattern(int entry, const SavedSettings& saved) {
    return entry == kCustomFormatIndex ? saved.customFormat : std::u16string(kDateFormatPresets[entry]);
}

}  // namespace quillory::cli
