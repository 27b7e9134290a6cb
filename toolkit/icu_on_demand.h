#pragma once
// The services the program takes from ICU, from the module quillory_icu.so, which is loaded at
// the first use (toolkit/own_module.h): the calendars of the world that the program does not
// compute itself with their CLDR texts (toolkit/world_calendars.h), and the zone and country
// names of the locales (toolkit/icu_zone_names.h). A run that asks for neither never maps ICU.
//
// The module's table holds makers of the objects below; the same build makes both sides.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "toolkit/world_calendars.h"
#include "toolkit/zone_search.h"

namespace quillory {

// A CalendarBook's work on ICU, as the book's members say (the names in the book's locale).
class CalendarEngine {
public:
    virtual ~CalendarEngine() = default;
    virtual CalendarDate toCalendar(WorldCalendar calendar, std::int32_t serialDay) = 0;
    virtual std::int32_t fromCalendar(WorldCalendar calendar, const CalendarDate& date) = 0;
    virtual CalendarReading read(WorldCalendar calendar, std::int32_t serialDay) = 0;
    virtual std::u16string text(WorldCalendar calendar, std::int32_t serialDay) = 0;
    virtual bool isLeapYear(WorldCalendar calendar, const CalendarDate& date) = 0;
    // The calendar and ICU's month index of a month's name, in English or the book's locale; a
    // civil Islamic name as one of `islamic`.
    virtual std::optional<std::pair<WorldCalendar, int>> monthNamed(std::u16string_view name, WorldCalendar islamic) = 0;
    virtual std::u16string displayName(WorldCalendar calendar) = 0;
    virtual std::u16string monthName(WorldCalendar calendar, const CalendarDate& date) = 0;
};

// The table the module hands out (quillory_icu_functions).
struct IcuFunctions {
    std::unique_ptr<CalendarEngine> (*calendarEngine)(const std::string& locale);
    // locale: "de_DE", "en", "fr_CA.UTF-8" (what follows a "." or "@" is ignored).
    std::unique_ptr<ZoneNames> (*zoneNames)(const std::string& locale);
};

// The makers the table holds, defined inside the module only.
std::unique_ptr<CalendarEngine> NewIcuCalendarEngine(const std::string& locale);
std::unique_ptr<ZoneNames> NewIcuZoneNames(const std::string& locale);

inline constexpr char kIcuModuleName[] = "quillory_icu.so";
inline constexpr char kIcuModuleEntry[] = "quillory_icu_functions";

// The module's table, loaded at the first call; null when the module cannot be loaded, with the
// reason in IcuModuleFailure.
const IcuFunctions* IcuModule();
const std::string& IcuModuleFailure();
// The table, or a ConversionError that says why the module cannot be loaded.
const IcuFunctions& RequireIcuModule();

}  // namespace quillory
