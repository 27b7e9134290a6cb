#pragma once
// The keyboard shortcuts of the window: Ctrl+Tab and Ctrl+Page Down to the next tab, Ctrl+Shift+Tab
// and Ctrl+Page Up to the previous one (both wrap around), Ctrl+Q to quit through the window's
// close, so that the settings are saved, and Enter on a focused "Go..." button to click it.

#include "app/form.h"

namespace quillory::app {

void InstallShortcuts(Form& f);

}  // namespace quillory::app
