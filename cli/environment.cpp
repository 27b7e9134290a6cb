#include <memory>

#include "toolkit/world_calendars.h"
#include "cli/environment.h"

#include <cmath>

#include "toolkit/working_days.h"

namespace quillory::cli {

DateTime TodayOf(const Environment& env) { return std::trunc(env.now); }

DateReaderContext ReaderContextOf(const Environment& env) {
    DateReaderContext context;
    context.settings = env.locale;
    context.now = env.now;
    context.firstDayOfWeek = env.firstDayOfWeek;
    context.addWorkingDays = WorkingDaysAdder(env.work.week, env.work.holidays, env.work.days);
    // Dates of other calendars, with month names in English or the locale's language.
    auto book = std::make_shared<CalendarBook>(env.localeName.empty() ? "en" : env.localeName);
    context.otherCalendarDate = [book](std::u16string_view text) { return book->ReadDate(text); };
    return context;
}

}  // namespace quillory::cli
