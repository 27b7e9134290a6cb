#pragma once
// The keyboard shortcuts of the window: Ctrl+Tab and Ctrl+Page Down to the next tab, Ctrl+Shift+Tab
// and Ctrl+Page Up to the previous one (both wrap around), Ctrl+Q to quit through the window's
// close, so that the settings are saved, Enter on a focused "Go..." button to click it, and
// Ctrl+G for "Go to date…" (go_to_date_popup.h) at the target the focus names.

#include "app/window/form.h"

namespace quillory::app {

void InstallShortcuts(Form& f);

}  // namespace quillory::app
