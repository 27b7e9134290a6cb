#pragma once
// The desktop shell's open action: hands an address (a web page, a mail link) to the desktop,
// which picks the program for it. The opener is replaceable so that tests open nothing.
//
// Whether it worked is what the desktop says at once: false when it has no program for the
// address (no web browser, no mail program, no launcher) or could not start one. A program that
// starts and then fails is not seen.

#include <QString>

#include <functional>
#include <string_view>

namespace quillory::services {

// Returns whether the desktop took the address.
using ShellOpener = std::function<bool(const QString& address)>;

// Replaces the opener; an empty function restores the desktop's (QDesktopServices).
void SetShellOpener(ShellOpener opener);

struct TMisc {
    // Asks the desktop to open sCommand; returns whether it took it.
    static bool Open(std::u16string_view sCommand);
};

}  // namespace quillory::services
