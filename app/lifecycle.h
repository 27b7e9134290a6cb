#pragma once
// Start-up and shut-down of the main window, and the three settings it applies to the
// calendars and the about panel (at start-up and whenever the user changes them).

#include "app/form.h"

namespace quillory::app {

// The window's creation: caption, settings, limits, first refresh of every view.
void FormCreate(Form& form);
// The window's destruction: saves the settings.
void FormDestroy(Form& form);

void ceDayOfWeekChange(Form& form);
void cbweekNumbersChange(Form& form);
void cbAnimateChange(Form& form);

}  // namespace quillory::app
