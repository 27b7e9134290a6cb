#include <memory>

#include "toolkit/world_calendars.h"
#include "cli/environment.h"

#include <cmath>

#include "toolkit/holiday_names.h"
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
    std::shared_ptr<CalendarBook> book =
        env.calendarBook ? env.calendarBook : std::make_shared<CalendarBook>(env.localeName.empty() ? "en" : env.localeName);
    context.otherCalendarDate = [book, islamic = env.islamic](std::u16string_view text) { return book->ReadDate(text, islamic); };
    // Holidays by name: the country's (--country), the rules counted with, and the widely known
    // ones in English and the locale's language.
    std::vector<std::string> languages;
    if (env.work.country) {
        languages = env.work.country->languages;
    } else if (const std::string lang = env.localeName.substr(0, env.localeName.find('_')); !lang.empty() && lang != "C") {
        languages.push_back(lang == "ja" ? "jp" : lang);  // the data writes Japanese as "jp"
    }
    HolidayNames::Install(std::make_shared<HolidayNames>(
                              std::move(languages),
                              env.work.country ? std::optional(env.work.country->division) : std::nullopt,
                              env.work.holidays, env.work.week),
                          context);
    return context;
}

}  // namespace quillory::cli
