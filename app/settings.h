#pragma once
// The settings file: seven values restored into the window at start-up and saved at exit.

#include "views/form.h"

namespace quillory::app {

void ReadSettings(views::Form& form);
void SaveSettings(views::Form& form);

}  // namespace quillory::app
