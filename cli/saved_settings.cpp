#include "cli/saved_settings.h"

#include "services/ini_file.h"
#include "services/text.h"

namespace quillory::cli {

SavedSettings ReadSavedSettings(const std::filesystem::path& file) {
    SavedSettings saved;
    if (file.empty()) return saved;
    const services::IniFile ini(file);
    const QString section = QStringLiteral("Settings");
    // An index without an entry gives the default, as the window restores it.
    const int entry = ini.ReadInteger(section, QStringLiteral("DateFormat"), kDefaultFormatIndex);
    saved.dateFormat = entry >= 0 && entry <= kCustomFormatIndex ? entry : kDefaultFormatIndex;
    saved.customFormat = services::u16(
        ini.ReadString(section, QStringLiteral("CustomFormat"), QString::fromUtf16(kDefaultCustomFormat)));
    // "Local Default" (0) and the index without an entry (8) give the locale's first day, as
    // the calendars take them; 1 to 7 are Monday to Sunday.
    const int day = ini.ReadInteger(section, QStringLiteral("FirstDayOfWeek"), 1);
    saved.firstDayOfWeek = day >= 1 && day <= 7 ? day : 0;
    return saved;
}

std::u16string EntryPattern(int entry, const SavedSettings& saved) {
    return entry == kCustomFormatIndex ? saved.customFormat : std::u16string(kDateFormatPresets[entry]);
}

}  // namespace quillory::cli
