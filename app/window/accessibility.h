#pragma once
// What assistive technology and keyboard users need from the window: an accessible name for
// every input and output control, taken from the words of its caption, and the label that
// captions it as its buddy (both from the control table, control_table.h); read-only texts
// that can be selected and copied with the keyboard as well as the mouse; and the tab order of
// reading (tab_order.h). Applied once, after the window has built its controls.

#include "app/window/form.h"

namespace quillory::app {

void ApplyAccessibility(Form& f);

}  // namespace quillory::app
