#include "app/dialogs/date_reader_context.h"

#include "app/handlers/work_calendar.h"
#include "datetime/clock.h"

namespace quillory::app {

DateReaderContext ReaderContext(const Form& form) {
    DateReaderContext context;
    context.settings = FormatSettings();
    context.now = NowValue();
    // Qt::DayOfWeek counts Monday = 1 .. Sunday = 7, as the reader does.
    context.firstDayOfWeek = static_cast<int>(form.Calendar1->firstDayOfWeek());
    // The working week of the Settings tab and the holiday rules, as they stand now.
    context.addWorkingDays = WorkingDaysAdderOf(form);
    return context;
}

}  // namespace quillory::app
