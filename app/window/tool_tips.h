#pragma once
// The window's tooltips, from the control table: each input says in one line what it does; each
// read-only edit and output label whose text is cut off shows its whole text (the memos do so
// per line by themselves).

#include "app/window/form.h"

namespace quillory::app {

void ApplyToolTips(Form& form);

}  // namespace quillory::app
