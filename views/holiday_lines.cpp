/*
 * Lists the holidays that fall on working days as display lines, asking HolidaysOnWorkingDays for
 * one calendar year at a time, clipped to the span's ends.
 */
#include "views/holiday_lines.h"

#include <algorithm>
#include <cmath>

#include "datetime/date_format.h"
#include "toolkit/working_days.h"

namespace quillory::views {

std::vector<std::u16string> HolidayLines(DateTime first, DateTime last, WorkingWeek week, const HolidaySet& holidays,
                                         std::u16string_view displayFormat, const TFormatSettings& locale,
                                         const HolidayDaySource* days) {
    std::vector<std::u16string> lines;
    if (holidays.empty() && !days) return lines;
    // Truncation toward zero gives the day also before 30 December 1899: -1.75 becomes -1, where
    // rounding down would give -2.
    const DateTime firstDay = std::trunc(first);
    const DateTime lastDay = std::trunc(last);
    // A year at a time, so that a long span stops as soon as the list is full.
    for (int year = YearPart(firstDay); firstDay <= lastDay && year <= YearPart(lastDay); ++year) {
        const DateTime from = std::max(firstDay, ComposeDate(year, 1, 1));
        const DateTime to = std::min(lastDay, ComposeDate(year, 12, 31));
        for (const DatedHoliday& h : HolidaysOnWorkingDays(from, to, week, holidays, EndDate::Included, days)) {
            // Tested before adding: 400 holidays fill the list without a mark, and a 401st puts
            // "…" in its place.
            if (lines.size() == kMostHolidayLines) {
                lines.emplace_back(u"\u2026");
                return lines;
            }
            lines.push_back(FormatDateValue(locale, displayFormat, h.date) + u"  " + h.name);
        }
    }
    return lines;
}

}  // namespace quillory::views
