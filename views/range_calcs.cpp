#include "views/range_calcs.h"

namespace quillory::views {

void ceStartChange(Form& /*form*/) {}

void rbNowStartClick(Form& /*form*/) {}

void rbNowEndClick(Form& /*form*/) {}

}  // namespace quillory::views
