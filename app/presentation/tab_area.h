#pragma once
// The tab area: its scale, set by the scale slider, and what a change of tab does.

#include "app/window/form.h"

namespace quillory::app {

// The tab area scaled about its top-left corner, and the scale shown in per cent.
void ScaleTrackChange(Form& form);
// The fly-in first when Animate is on (animate.h), then what the shown tab's row does (tabs.h).
void TabControl1Change(Form& form);

}  // namespace quillory::app
