#pragma once
// What a date typed into the window is read against: the window's locale record, one reading of
// the clock for the event, the first day of the week that the calendars show (ceDayofWeek's
// choice, or the locale's), and the working days.

#include "app/window/form.h"
#include "toolkit/date_reader.h"

namespace quillory::app {

DateReaderContext ReaderContext(const Form& form);

}  // namespace quillory::app
