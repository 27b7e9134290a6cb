#pragma once
// What the window's passes read besides their own boxes, as the command line gives it: one
// locale record (the user's, or the one named by --locale), the display format, one reading of
// the clock, the local time zone and the first day of the week. A run reads the clock once, so
// every fact of it describes the same moment.

#include <memory>
#include <string>
#include <string_view>

#include "datetime/date_time.h"
#include "datetime/format_settings.h"
#include "cli/work_calendar.h"
#include "toolkit/date_reader.h"
#include "toolkit/world_calendars.h"
#include "views/locale.h"
#include "toolkit/time_zone.h"

namespace quillory::cli {

struct Environment {
    TFormatSettings locale;
    std::string localeName;  // as ICU names it (en_US), for the calendars of the world
    std::u16string displayFormat;
    DateTime now = 0;
    std::shared_ptr<const TTimeZone> zone;  // the local zone; its messages in the run's locale record
    int firstDayOfWeek = 1;  // 1 = Monday .. 7 = Sunday
    WorkCalendar work;       // for working days (wd, --working-days) and holidays
    // The calendars of the world as the window saved them ([Calendars]): those `facts` shows,
    // and the Islamic one that typed Islamic month names read in; the book writes and reads
    // their dates in the locale.
    std::vector<WorldCalendar> calendars = {WorldCalendar::Julian, WorldCalendar::Hebrew, WorldCalendar::IslamicCivil};
    WorldCalendar islamic = WorldCalendar::IslamicCivil;
    std::shared_ptr<CalendarBook> calendarBook;
};

// The record serves as the shared one and as the one read afresh: a run reads the locale once.
inline views::Locale LocaleOf(const Environment& env) { return {env.locale, env.locale}; }

// Today: the day of the clock reading.
DateTime TodayOf(const Environment& env);

// What the date reader knows: names and orders of the locale, now, the first day of the week, the
// working days (wd) of the work calendar, and dates of other calendars.
DateReaderContext ReaderContextOf(const Environment& env);

}  // namespace quillory::cli
