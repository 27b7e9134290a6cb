#pragma once
// The year refresh: the year box and the main calendar into every field that depends on the year.

#include "views/form.h"

namespace quillory::views {

void spYearChange(Form& form);
void Calendar1Change(Form& form);
void cbLeapYearChange(Form& form);

}  // namespace quillory::views
