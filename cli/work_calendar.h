#pragma once
// The working week and the holidays the command line counts with: those of the window's settings
// file ([WorkingDays] and [Holidays], read only; the locale's week where none is saved), or, for
// the subcommands that take the options, the holidays of a built-in preset (--preset KEY) or of an
// iCalendar file (--holidays FILE.ics) in their place. The saved ones come from the run's one
// reading of the settings file, its default week the locale's.
#include <string>
#include <vector>

#include "services/settings.h"

#include <memory>
#include <optional>

#include "cli/arguments.h"
#include "cli/country_holidays.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"

namespace quillory::cli {

struct WorkCalendar {
    WorkingWeek week;
    HolidaySet holidays;
    std::optional<CountryHolidays> country;  // --country: its days off are `days`, `holidays` empty
    // The days off of --country, or without an option of holidays those of the country the window chose.
    std::shared_ptr<const HolidayDaySource> days;
};

// Raises UsageError for an unknown preset or country, or two of the options at once, DateError for an iCalendar
// file that cannot be read or holds an event that is no holiday (its message names the event).
WorkCalendar WorkCalendarFrom(const Arguments& parser, const services::Settings& saved);

// The keys --preset takes, in the order of the presets' table.
std::vector<std::string> PresetKeys();

}  // namespace quillory::cli
