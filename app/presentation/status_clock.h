#pragma once
// The status bar's clock (lblDateTime): today's short date and the time, at each tick of Timer1.

#include "app/window/form.h"

namespace quillory::app {

void Timer1Timer(Form& form);

}  // namespace quillory::app
