#pragma once
// The day refresh: the main calendar's day into every field that depends on that day.

#include "views/form.h"

namespace quillory::views {

void Calendar1DayChange(Form& form);
void Calendar2DayChange(Form& form);

}  // namespace quillory::views
