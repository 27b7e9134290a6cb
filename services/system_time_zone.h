#pragma once
// The operating system's local time zone (local_zone.h) answering the four questions of the
// "Time" tab's passes, for the window and the command line alike.

#include "toolkit/time_zone.h"

namespace quillory::services {

class SystemTimeZone final : public TTimeZone {
public:
    std::int64_t GetUtcOffset(DateTime moment) const override;
    std::u16string GetDisplayName(DateTime moment) const override;
    std::u16string GetAbbreviation(DateTime moment) const override;
    bool IsDaylightTime(DateTime moment) const override;
};

}  // namespace quillory::services
