#pragma once
// Where the settings file lives: next to the executable, named after it with ".ini" in place of
// its extension (/opt/quillory/quillory gives /opt/quillory/quillory.ini, C:\Tools\Calc.exe gives
// C:\Tools\Calc.ini). Its directory is made to exist first.
//
// On Linux two kinds of program keep it in the user's configuration folder instead,
// $XDG_CONFIG_HOME/quillory/quillory.ini, or ~/.config/quillory/quillory.ini when that variable
// is unset or not an absolute path:
//   - an installed one: its folder is <prefix>/bin and <prefix>/share/applications holds its
//     launcher com.example.Quillory.desktop, as `cmake --install` leaves them (a prefix such as
//     ~/.local is writable, but the user's settings do not belong among the programs);
//   - one whose folder cannot be written or made, as a system-wide copy's.
// A settings file already next to the executable is used in every case: nothing a user has is
// left behind.
//
// Paths are the file system's own bytes, never decoded: a folder whose name is not UTF-8 holds
// its settings file like any other.

#include <filesystem>

namespace quillory::services {

// The settings file's full path for the executable at executablePath; empty when no directory
// for it can be made to exist, in which case the settings are skipped without a message.
std::filesystem::path SettingsFilePath(const std::filesystem::path& executablePath);

// The settings file that SettingsFilePath() names when it exists, found without making a folder
// or touching a file (for readers that never save, such as the command line); empty when there
// is none yet.
std::filesystem::path ExistingSettingsFile(const std::filesystem::path& executablePath);
std::filesystem::path ExistingSettingsFile();

// The executable's path from the link /proc/self/exe holds, also once the file was replaced
// while the program runs (the link then ends in " (deleted)").
std::filesystem::path ExecutableFromProcLink(const std::filesystem::path& link);

// The same for the running executable, or the file given to SetSettingsFileOverride().
std::filesystem::path SettingsFilePath();

// For tests, which must not read or write a file beside their own executable: from now on
// SettingsFilePath() names this file (its directory made to exist). An empty path restores the
// rule above.
void SetSettingsFileOverride(const std::filesystem::path& path);

}  // namespace quillory::services
