#include "views/calculations.h"

namespace quillory::views {

void btnFindClick(Form& /*form*/) {}

void sbSubAddChange(Form& /*form*/) {}

void nbChange(Form& /*form*/, NumberBox& /*sender*/) {}

}  // namespace quillory::views
