#pragma once
// Start-up and shut-down of the main window, and the three settings it applies to the
// calendars and the about panel (at start-up and whenever the user changes them).

#include "views/form.h"

namespace quillory::app {

// The window's creation: caption, settings, limits, first refresh of every view.
void FormCreate(views::Form& form);
// The window's destruction: saves the settings.
void FormDestroy(views::Form& form);

void ceDayOfWeekChange(views::Form& form);
void cbweekNumbersChange(views::Form& form);
void cbAnimateChange(views::Form& form);

}  // namespace quillory::app
