#pragma once
// The holidays of a country or subdivision on the command line (--country CODE, --types LIST,
// --lang LANG) and the subcommand that lists the countries and their subdivisions.
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "services/locale_table.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/world_holidays.h"

namespace quillory::cli {

struct CountryHolidays {
    HolidayDivision division;
    HolidayTypes daysOff = kPublicHolidays;  // the types that count as days off
    std::vector<std::string> languages;      // --lang, then the locale's language
    std::vector<std::string_view> languageViews() const;
};

// Nothing without --country; raises UsageError for an unknown code or type.
std::optional<CountryHolidays> CountryHolidaysFrom(const Arguments& parser);

// The languages of the names: --lang, then the locale's (as the data writes it).
std::vector<std::string> LocaleLanguages(const Arguments& parser);

// The locale --locale names, else the user's.
services::LocaleFacts LocaleOfOption(const Arguments& parser);

// The days off of the country in the years as single dates, for the working-day counts; every
// day of a holiday of several days.
HolidaySet CountryHolidaySet(const CountryHolidays& country, int firstYear, int lastYear);

}  // namespace quillory::cli
