#pragma once
// The "Time" tab: the local time zone, the universal time and the span between two times of day.

#include "views/form.h"

namespace quillory::views {

void btnTimeZoneClick(Form& form);
void cbDLSavingsChange(Form& form);
void TimeChange(Form& form, NumberBox& sender);
void btnTimeGoClick(Form& form);

}  // namespace quillory::views
