#pragma once
// The "Range Calcs" tab: the span between a start and an end date-time.

#include "views/form.h"

namespace quillory::views {

void ceStartChange(Form& form);
void rbNowStartClick(Form& form);
void rbNowEndClick(Form& form);

}  // namespace quillory::views
