#include "views/time_tab.h"

namespace quillory::views {

void btnTimeZoneClick(Form& /*form*/) {}

void cbDLSavingsChange(Form& /*form*/) {}

void TimeChange(Form& /*form*/, NumberBox& /*sender*/) {}

void btnTimeGoClick(Form& /*form*/) {}

}  // namespace quillory::views
