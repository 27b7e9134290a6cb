#include "app/settings.h"

namespace quillory::app {

void ReadSettings(views::Form& /*form*/) {}

void SaveSettings(views::Form& /*form*/) {}

}  // namespace quillory::app
