#include "cli/environment.h"

#include <cmath>

namespace quillory::cli {

DateTime TodayOf(const Environment& env) { return std::trunc(env.now); }

DateReaderContext ReaderContextOf(const Environment& env) {
    DateReaderContext context;
    context.settings = env.locale;
    context.now = env.now;
    context.firstDayOfWeek = env.firstDayOfWeek;
    return context;
}

}  // namespace quillory::cli
