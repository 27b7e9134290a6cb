#include "app/presentation.h"

namespace quillory::app {

void cbDateFormatChange(views::Form& /*form*/) {}

void ceCustomFormatChange(views::Form& /*form*/) {}

void ceCustomFormatKeyUp(views::Form& /*form*/) {}

void ScaleTrackChange(views::Form& /*form*/) {}

void TabControl1Change(views::Form& /*form*/) {}

void Anim3DClick(views::Form& /*form*/) {}

void Button2Click(views::Form& /*form*/) {}

void Button3Click(views::Form& /*form*/) {}

void Timer1Timer(views::Form& /*form*/) {}

void SwitchAboutAnimations(views::Form& /*form*/, bool /*on*/) {}

}  // namespace quillory::app
