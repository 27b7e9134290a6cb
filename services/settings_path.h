#pragma once
// Where the settings file lives: next to the executable, named after it with ".ini" in place of
// its extension (/opt/quillory/quillory gives /opt/quillory/quillory.ini, C:\Tools\Calc.exe gives
// C:\Tools\Calc.ini). Its directory is made to exist first.
//
// On Linux a program installed system-wide cannot write next to itself: when that directory is
// not writable (or cannot be made) and holds no settings file yet, the file is
// $XDG_CONFIG_HOME/quillory/quillory.ini, or ~/.config/quillory/quillory.ini when that variable is
// unset or not an absolute path.

#include <QString>

namespace quillory::services {

// The settings file's full path for the executable at executablePath; empty when no directory
// for it can be made to exist, in which case the settings are skipped without a message.
QString SettingsFilePath(const QString& executablePath);

// The same for the running executable, or the file given to SetSettingsFileOverride().
QString SettingsFilePath();

// For tests, which must not read or write a file beside their own executable: from now on
// SettingsFilePath() names this file (its directory made to exist). An empty path restores the
// rule above.
void SetSettingsFileOverride(const QString& path);

}  // namespace quillory::services
