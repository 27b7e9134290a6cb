#pragma once
// What the zone tests share: instants by their UTC date, the system's zone files, the C library's
// answers, and TZ set for a scope.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "datetime/tzif_reader.h"
#include "datetime/zone_rules.h"

namespace quillory::testing {

inline constexpr const char* kZoneFolder = "/usr/share/zoneinfo";

// Seconds since 1970 of a UTC date and time (any year: timegm has no range of its own).
inline std::int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return timegm(&tm);
}

// The same count for a wall-clock time, as ZoneRules::AtLocal takes it.
inline std::int64_t Wall(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Utc(year, month, day, hour, minute, second);
}

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The rules of a zone of the system's database ("Europe/Berlin").
inline std::optional<ZoneRules> DatabaseZone(const std::string& name) {
    return ReadTzif(FileBytes(std::string(kZoneFolder) + "/" + name));
}

// What the C library's localtime_r says at an instant, under the TZ of the moment.
struct LibcReading {
    std::int32_t utcOffset;
    bool isDaylight;
    std::string abbreviation;
};

inline LibcReading LibcAt(std::int64_t instant) {
    const std::time_t t = instant;
    std::tm tm{};
    localtime_r(&t, &tm);
    return {static_cast<std::int32_t>(tm.tm_gmtoff), tm.tm_isdst > 0, tm.tm_zone};
}

// "2038-03-14 07:00:00 UTC", for messages.
inline std::string UtcText(std::int64_t instant) {
    const std::time_t t = instant;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return text;
}

// TZ (and the C library's idea of it) set to a value, or unset, until the end of the scope.
class ScopedTz {
public:
    explicit ScopedTz(const char* value) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        Set(value);
    }
    ~ScopedTz() { Set(saved_ ? saved_->c_str() : nullptr); }
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

    static void Set(const char* value) {
        if (value != nullptr) setenv("TZ", value, 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

}  // namespace quillory::testing
