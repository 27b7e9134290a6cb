#pragma once
// The four questions the "Time" tab asks the local time zone about a local moment (a date-time
// value read as a wall-clock time of the zone). The window answers them from the operating
// system's zone; tests and other programs may answer them from a zone of their own.
//
// GetUtcOffset, GetDisplayName and GetAbbreviation raise for a moment in the hour that is
// skipped when daylight time starts; IsDaylightTime never raises.

#include <cstdint>
#include <string>

#include "datetime/date_time.h"

namespace quillory {

class TTimeZone {
public:
    virtual ~TTimeZone() = default;

    // Seconds east of Greenwich.
    virtual std::int64_t GetUtcOffset(DateTime moment) const = 0;
    // The daylight-time name for a daylight moment, else the standard-time name.
    virtual std::u16string GetDisplayName(DateTime moment) const = 0;
    // "GMT", or "GMT" with the offset's sign, hours and minutes: GMT+10, GMT-05, GMT+05:30.
    virtual std::u16string GetAbbreviation(DateTime moment) const = 0;
    virtual bool IsDaylightTime(DateTime moment) const = 0;
};

}  // namespace quillory
