#pragma once
// Days marked on a month calendar's grid (the holidays a count skips): drawn bold in a colour
// that keeps the readable contrast (controls/readable_colour.h) on the grid's base colour, with
// the day's text (the holidays' names) as the cell's tooltip. The marks are the grid's date
// formats, so they sit over the weekend colours and under the selection.

#include <QColor>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class QCalendarWidget;
class QPalette;

namespace quillory::controls {

using DayMarks = QList<QPair<QDate, QString>>;

// The colour of a marked day's number on that palette.
QColor DayMarkColour(const QPalette& palette);

// Replaces the marks of the days in `marked` by `marks`, and `marked` by their days.
void MarkDays(QCalendarWidget& grid, const DayMarks& marks, QList<QDate>& marked);

}  // namespace quillory::controls
