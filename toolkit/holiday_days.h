#pragma once
// Holidays given as days rather than as rules: a source asked for the days off of a span, such
// as a country's holidays (toolkit/world_holidays.h, CountryDaysOff). The working-day counts take
// one beside a set of rules (toolkit/working_days.h); a day off of both counts once.
//
// Model: serial days (toolkit/serial_days.h), both ends included, within the years 1..9999. The
// days are those a source gives; the rules' substitutes do not look at them (a rule observed on
// the next working day may land on a day the source holds, and the day counts once).
//
// A source computes what it is asked for and may keep it: it is for one thread at a time.

#include <cstdint>
#include <vector>

#include "toolkit/holiday_rules.h"

namespace quillory {

class HolidayDaySource {
public:
    virtual ~HolidayDaySource() = default;
    // The days off from first to last, sorted, each once. Nothing raises.
    virtual std::vector<std::int32_t> DaysOff(std::int32_t first, std::int32_t last) const = 0;
    // The holidays of those days with their names, by day (a day of two holidays twice).
    virtual std::vector<DatedHoliday> HolidaysOff(std::int32_t first, std::int32_t last) const = 0;
};

}  // namespace quillory
