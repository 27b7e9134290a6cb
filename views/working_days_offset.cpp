#include "views/working_days_offset.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "datetime/date_format.h"
#include "datetime/errors.h"
#include "toolkit/working_days.h"
#include "views/holiday_lines.h"

namespace quillory::views {

void WorkingDaysOffset(const WorkingDaysOffsetInputs& in, Sink& sink) {
    const DateTime day = std::trunc(in.day);
    DateTime reached = 0;
    try {
        reached = AddWorkingDays(day, static_cast<std::int64_t>(std::trunc(in.workingDays)), in.week, in.holidays, in.days);
    } catch (const ConversionError& e) {
        sink.Text(Field::edAddWorkingDays, e.message());
        sink.SetLines(Field::memSkippedHolidays, {});
        return;
    }
    sink.Text(Field::edAddWorkingDays, FormatDateValue(in.locale, in.displayFormat, reached));
    // The start day is never counted, so a holiday on it is not skipped; for 0 it is what was moved past.
    const DateTime first = reached > day ? day + 1 : reached;
    const DateTime last = reached > day ? reached : (reached < day ? day - 1 : day);
    sink.SetLines(Field::memSkippedHolidays, HolidayLines(first, last, in.week, in.holidays, in.displayFormat, in.locale, in.days));
}

}  // namespace quillory::views
