/*
 * Derives today and the date reader's context from an Environment; both use its one clock reading,
 * so relative dates and today agree.
 */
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
    context.addWorkingDays = WorkingDaysAdder(env.work.week, env.work.holidays);
    return context;
}

}  // namespace quillory::cli
