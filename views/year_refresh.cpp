#include "views/year_refresh.h"

namespace quillory::views {

void spYearChange(Form& /*form*/) {}

void Calendar1Change(Form& /*form*/) {}

void cbLeapYearChange(Form& /*form*/) {}

}  // namespace quillory::views
