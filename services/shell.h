#pragma once
// The desktop shell's open action: hands an address (a web page, a mail link) to the desktop,
// which picks the program for it. The opener is replaceable so that tests open nothing.

#include <QString>

#include <functional>
#include <string_view>

namespace quillory::services {

using ShellOpener = std::function<void(const QString& address)>;

// Replaces the opener; an empty function restores the desktop's (QDesktopServices).
void SetShellOpener(ShellOpener opener);

struct TMisc {
    // Asks the desktop to open sCommand; whether it could is not looked at.
    static void Open(std::u16string_view sCommand);
};

}  // namespace quillory::services
