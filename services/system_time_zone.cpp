/*
 * Passes each question on to the function of the same name in local_zone.h, adding the stored
 * locale record except for daylight time.
 */
#include "services/system_time_zone.h"

#include "services/local_zone.h"

namespace quillory::services {

std::int64_t SystemTimeZone::GetUtcOffset(DateTime moment) const { return services::GetUtcOffset(moment, locale_); }

std::u16string SystemTimeZone::GetDisplayName(DateTime moment) const { return services::GetDisplayName(moment, locale_); }

std::u16string SystemTimeZone::GetAbbreviation(DateTime moment) const { return services::GetAbbreviation(moment, locale_); }

// Without the qualifier this would call itself forever.
bool SystemTimeZone::IsDaylightTime(DateTime moment) const { return services::IsDaylightTime(moment); }

}  // namespace quillory::services
