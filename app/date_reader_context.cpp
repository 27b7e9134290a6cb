#include "app/date_reader_context.h"

#include "datetime/clock.h"

namespace quillory::app {

DateReaderContext ReaderContext(const Form& form) {
    DateReaderContext context;
    context.settings = FormatSettings();
    context.now = NowValue();
    // Qt::DayOfWeek counts Monday = 1 .. Sunday = 7, as the reader does.
    context.firstDayOfWeek = static_cast<int>(form.Calendar1->firstDayOfWeek());
    // The window keeps no working week or holidays yet. Without this function a wd term reads
    // as "Working days are not available"; the window's working days join here.
    context.addWorkingDays = nullptr;
    return context;
}

}  // namespace quillory::app
