#pragma once
// The builders of the window's parts, one per area: each creates the controls of its area
// under their names, lays them out and records them in the form.

#include "views/form.h"

namespace quillory::app {

void BuildYearPanel(views::Form& f, QFrame* panel);
void BuildStatusBar(views::Form& f, QStatusBar* bar);
void BuildDateTab(views::Form& f, QWidget* tab);
void BuildStandardsTab(views::Form& f, QWidget* tab);
void BuildDatesTab(views::Form& f, QWidget* tab);
void BuildRangeCalcsTab(views::Form& f, QWidget* tab);
void BuildCalculationsTab(views::Form& f, QWidget* tab);
void BuildTimeTab(views::Form& f, QWidget* tab);
void BuildSettingsTab(views::Form& f, QWidget* tab);

}  // namespace quillory::app
