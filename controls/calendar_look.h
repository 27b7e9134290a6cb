#pragma once
// How a QCalendarWidget's day grid keeps readable at the size and on the palette it is given:
//   - the header shows the locale's short day names where the widest of them fits a column, and
//     its narrow names otherwise (a tooltip over a header cell gives the full name);
//   - the week-number column gets the short header WeekHeaderText() (Qt leaves it blank);
//   - Saturday and Sunday are drawn in a red that reaches the readable contrast on the palette's
//     base colour.
// Installed once; afterwards the grid follows its resizes, fonts, locale and palette by itself.
// A change of the week-number column must be followed by FitDayNames.

#include <QString>

class QCalendarWidget;

namespace quillory::controls {

void InstallCalendarLook(QCalendarWidget* grid);

void FitDayNames(QCalendarWidget& grid);

QString WeekHeaderText();

}  // namespace quillory::controls
