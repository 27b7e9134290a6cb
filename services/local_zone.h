#pragma once
// The operating system's local time zone, asked about a local moment.
//
// The zone is the one the C library uses, found from TZ and read from the time-zone database by
// the toolkit's own rules (datetime/system_zone.h); a change of TZ shows at the next question.
// An unusable TZ means universal time without daylight time, as in the C library. Only the long
// display names come from Qt, for the same zone, through a module loaded at the first question
// (services/zone_long_names.h).
//
// A local moment is a DateTime read as a wall-clock time of the zone. It is of one of four
// local time types: standard time, daylight time, ambiguous (the hour that repeats when daylight
// time ends; it counts as standard time) or invalid (the hour that is skipped when daylight time
// starts). Moments in years before 1602 or after 30827 have no rules: offset 0, standard time,
// empty names.
//
// Raises InvalidLocalTimeError for an invalid moment in GetUtcOffset, GetDisplayName and
// GetAbbreviation, its message writing the moment with the locale record they are given;
// IsDaylightTime and GetLocalTimeType never raise for it.

#include <cstdint>
#include <string>

#include "datetime/date_time.h"
#include "datetime/errors.h"
#include "datetime/format_settings.h"
#include "datetime/offset_text.h"

namespace quillory::services {

enum class LocalTimeType { lttStandard, lttDaylight, lttAmbiguous, lttInvalid };

// A local moment inside the skipped hour, asked for something it does not have.
class InvalidLocalTimeError : public DateError {
public:
    using DateError::DateError;
};

LocalTimeType GetLocalTimeType(DateTime moment);

// Seconds east of Greenwich: the standard offset for standard and ambiguous moments, plus the
// daylight saving for daylight moments.
std::int64_t GetUtcOffset(DateTime moment, const TFormatSettings& locale);

// The zone's daylight-time name for a daylight moment, else its standard-time name.
std::u16string GetDisplayName(DateTime moment, const TFormatSettings& locale);

// AbbreviationText of the moment's offset.
std::u16string GetAbbreviation(DateTime moment, const TFormatSettings& locale);

bool IsDaylightTime(DateTime moment);


}  // namespace quillory::services
