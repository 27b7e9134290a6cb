#pragma once
// Which types of a country's holidays are days off, as the window chooses them and the settings
// file keeps them ([WorldHolidays] DaysOff: "public,bank"), for the window and the command line.
//
// A country's usual days off are its public holidays, and its bank holidays too where offices
// and shops close on them, not only banks: Finland, Norway, Svalbard and Sweden (Christmas Eve,
// Midsummer Eve, New Year's Eve) and Japan (2, 3 and 31 December, the New Year closing).

#include <string>
#include <string_view>

#include "toolkit/world_holidays.h"

namespace quillory {

// For a country's or subdivision's code (any case): its country's usual days off.
HolidayTypes UsualDaysOff(std::string_view code);

// "public,bank" and back: the types' names separated by commas (any case, blanks around them
// allowed); an unknown name is left out, so an empty or unknown list gives no types.
std::string DaysOffNames(HolidayTypes types);
HolidayTypes DaysOffNamed(std::string_view names);

}  // namespace quillory
