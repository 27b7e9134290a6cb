#pragma once
// The operating system's local time zone (local_zone.h) answering the four questions of the
// "Time" tab's passes, for the window and the command line alike; its messages write the moment
// with the locale record it is made with (the window's, or the command line's of the run).

#include <utility>

#include "datetime/format_settings.h"
#include "toolkit/time_zone.h"

namespace quillory::services {

class SystemTimeZone final : public TTimeZone {
public:
    explicit SystemTimeZone(TFormatSettings locale) : locale_(std::move(locale)) {}

    std::int64_t GetUtcOffset(DateTime moment) const override;
    std::u16string GetDisplayName(DateTime moment) const override;
    std::u16string GetAbbreviation(DateTime moment) const override;
    bool IsDaylightTime(DateTime moment) const override;

private:
    TFormatSettings locale_;
};

}  // namespace quillory::services
