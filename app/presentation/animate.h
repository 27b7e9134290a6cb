#pragma once
// What "Animate On / Off" turns: the about panel's two turning items (about_panel.h) and the
// fly-in of the tab area at each change of tab (fly_in.h).

#include "app/window/form.h"

namespace quillory::app {

void cbAnimateChange(Form& form);
// The fly-in of the tab area; it returns when the turn is done.
void Anim3DClick(Form& form);
// Runs or stops the two turning items of the about panel (FloatAnimation1 and 2).
void SwitchAboutAnimations(Form& form, bool on);

}  // namespace quillory::app
