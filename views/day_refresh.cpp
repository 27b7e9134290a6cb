#include "views/day_refresh.h"

namespace quillory::views {

void Calendar1DayChange(Form& /*form*/) {}

void Calendar2DayChange(Form& /*form*/) {}

}  // namespace quillory::views
