#pragma once
// The two settings of the "Settings" tab that both calendars show: the first day of the week
// and the week numbers, applied at start-up and whenever the user changes them.

#include "app/window/form.h"

namespace quillory::app {

void ceDayOfWeekChange(Form& form);
void cbweekNumbersChange(Form& form);

}  // namespace quillory::app
