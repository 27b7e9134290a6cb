#pragma once
// The "Settings" tab and the presentation around the views: the display format and the custom
// pattern, the scale slider, tab changes with the fly-in, the about panel, the links and the
// status-bar clock.

#include "views/form.h"

namespace quillory::app {

void cbDateFormatChange(views::Form& form);
void ceCustomFormatChange(views::Form& form);
void ceCustomFormatKeyUp(views::Form& form);
void ScaleTrackChange(views::Form& form);
void TabControl1Change(views::Form& form);
void Anim3DClick(views::Form& form);
void Button2Click(views::Form& form);
void Button3Click(views::Form& form);
void Timer1Timer(views::Form& form);

// Runs or stops the two turning items of the about panel (FloatAnimation1 and 2).
void SwitchAboutAnimations(views::Form& form, bool on);

}  // namespace quillory::app
