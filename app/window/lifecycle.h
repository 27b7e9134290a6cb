#pragma once
// Start-up and shut-down of the main window.

#include "app/window/form.h"

namespace quillory::app {

// The window's creation: caption, settings, limits, first refresh of every view.
void FormCreate(Form& form);
// The window's destruction: saves the settings.
void FormDestroy(Form& form);

}  // namespace quillory::app
