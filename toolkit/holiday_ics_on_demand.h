#pragma once
// The iCalendar import and export of toolkit/holiday_ics.h, from the module quillory_holiday_ics.so,
// which is loaded at the first call: a run that reads or writes no .ics text never maps libical.
//
// The module is loaded as toolkit/own_module.h says. When it cannot be loaded, an IcsError says so.

#include <string>
#include <string_view>

#include "toolkit/holiday_ics.h"

namespace quillory::ics_on_demand {

IcsImport HolidaysFromIcs(std::string_view icsText);
std::string HolidaysAsIcs(const HolidaySet& set, WorkingWeek week, int first, int last, DateTime stamp);

// The table the module hands out (quillory_holiday_ics_functions); the same build makes both sides.
struct IcsFunctions {
    IcsImport (*fromIcs)(std::string_view icsText);
    std::string (*asIcs)(const HolidaySet& set, WorkingWeek week, int first, int last, DateTime stamp);
};

inline constexpr char kIcsModuleName[] = "quillory_holiday_ics.so";
inline constexpr char kIcsModuleEntry[] = "quillory_holiday_ics_functions";

}  // namespace quillory::ics_on_demand
