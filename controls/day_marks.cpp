#include "controls/day_marks.h"

#include <QCalendarWidget>
#include <QPalette>
#include <QTextCharFormat>

#include "controls/readable_colour.h"

namespace quillory::controls {

// A green far from the weekends' red, lightened or darkened as the base needs.
QColor DayMarkColour(const QPalette& palette) { return ReadableOn(QColor(0x1b, 0x8a, 0x3c), palette.color(QPalette::Base)); }

void MarkDays(QCalendarWidget& grid, const DayMarks& marks, QList<QDate>& marked) {
    for (const QDate& day : std::as_const(marked)) grid.setDateTextFormat(day, QTextCharFormat());
    marked.clear();
    QTextCharFormat format;
    format.setForeground(DayMarkColour(grid.palette()));
    format.setFontWeight(QFont::Bold);
    for (const auto& [day, text] : marks) {
        format.setToolTip(text);
        grid.setDateTextFormat(day, format);
        marked.push_back(day);
    }
}

}  // namespace quillory::controls
