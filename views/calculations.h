#pragma once
// The "Calculations" tab: the N-th weekday of every month, and an offset added to a date.

#include "views/form.h"

namespace quillory::views {

void btnFindClick(Form& form);
void sbSubAddChange(Form& form);
void nbChange(Form& form, NumberBox& sender);

}  // namespace quillory::views
