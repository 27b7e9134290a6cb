#pragma once
// The "Settings" tab and the presentation around the views: the display format and the custom
// pattern, the scale slider, tab changes with the fly-in, the about panel, the links and the
// status-bar clock.

#include "app/form.h"

namespace quillory::app {

void cbDateFormatChange(Form& form);
void ceCustomFormatChange(Form& form);
void ceCustomFormatKeyUp(Form& form);
void ScaleTrackChange(Form& form);
void TabControl1Change(Form& form);
void Anim3DClick(Form& form);
void Button2Click(Form& form);
void Button3Click(Form& form);
void Timer1Timer(Form& form);

// Runs or stops the two turning items of the about panel (FloatAnimation1 and 2).
void SwitchAboutAnimations(Form& form, bool on);

}  // namespace quillory::app
