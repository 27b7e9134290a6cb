#include "toolkit/zone_lines.h"

#include <cstring>
#include <optional>
#include <utility>

#include "datetime/date_time.h"
#include "toolkit/plain_iso.h"

namespace quillory {
namespace {

constexpr std::int64_t kUnixEpochDay = 719'163;  // day number of 1 January 1970
constexpr std::int64_t kUnixEpochCount = kUnixEpochDay * kMsPerDay;
// Offsets stay within ±26 hours; a wall-clock time names instants within that of itself.
constexpr std::int64_t kOffsetReach = 26 * 3600;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// "00" to "99", two bytes each: a line writes a dozen such pairs.
constexpr struct Pairs {
    char text[200];
    constexpr Pairs() : text() {
        for (int i = 0; i < 100; ++i) text[2 * i] = char('0' + i / 10), text[2 * i + 1] = char('0' + i % 10);
    }
} kPairs;

void two(char* out, int value) { std::memcpy(out, kPairs.text + 2 * value, 2); }

// "2026-12-16" of a day since 1970; its length.
std::size_t writeDate(char* out, std::int64_t day) {
    const DateParts d = DateOfDayNumber(day + kUnixEpochDay);
    std::size_t n = 0;
    std::int64_t year = d.year;
    if (year < 0) out[n++] = '-', year = -year;
    char digits[24];
    std::size_t count = 0;
    do digits[count++] = char('0' + year % 10), year /= 10;
    while (year > 0);
    for (; count < 4; ++count) digits[count] = '0';
    while (count > 0) out[n++] = digits[--count];
    out[n++] = '-';
    two(out + n, d.month);
    out[n + 2] = '-';
    two(out + n + 3, d.day);
    return n + 5;
}

// "14:30:05" and ".250" of a millisecond of the day; its length. The eight bytes in one store.
std::size_t writeTime(char* out, std::int64_t inDay, bool millis) {
    const auto ms = static_cast<std::uint32_t>(inDay);  // [0, 86399999]
    const std::uint32_t seconds = ms / 1000, hour = seconds / 3600, minute = seconds / 60 % 60, second = seconds % 60;
    char text[8];
    std::memcpy(text, kPairs.text + 2 * hour, 2);
    text[2] = ':';
    std::memcpy(text + 3, kPairs.text + 2 * minute, 2);
    text[5] = ':';
    std::memcpy(text + 6, kPairs.text + 2 * second, 2);
    std::memcpy(out, text, 8);
    if (!millis) return 8;
    const std::uint32_t fraction = ms % 1000;
    out[8] = '.';
    out[9] = char('0' + fraction / 100);
    two(out + 10, static_cast<int>(fraction % 100));
    return 12;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }


// An offset right after a time, as the zoned reader takes it: +hh, +hhmm or +hh:mm (hours to
// 23, minutes to 59), the sign the text's last + or -; its length and seconds east.
std::optional<std::pair<std::size_t, std::int32_t>> trailingOffset(std::string_view text) {
    const std::size_t sign = text.find_last_of("+-");
    if (sign == std::string_view::npos) return std::nullopt;
    const std::string_view d = text.substr(sign + 1);
    const auto two = [&](std::size_t i) -> int {
        const unsigned a = static_cast<unsigned char>(d[i]) - unsigned{'0'}, b = static_cast<unsigned char>(d[i + 1]) - unsigned{'0'};
        return a < 10 && b < 10 ? static_cast<int>(a * 10 + b) : -1;
    };
    int h = -1, m = 0;
    if (d.size() == 2) h = two(0);
    else if (d.size() == 4) h = two(0), m = two(2);
    else if (d.size() == 5 && d[2] == ':') h = two(0), m = two(3);
    if (h < 0 || h > 23 || m < 0 || m > 59) return std::nullopt;
    return std::pair{d.size() + 1, (h * 3600 + m * 60) * (text[sign] == '-' ? -1 : 1)};
}

}  // namespace

std::size_t WriteIsoDateTime(char* out, std::int64_t ms, bool millis, char between) {
    const std::int64_t day = floorDiv(ms, kMsPerDay);
    std::size_t n = writeDate(out, day);
    out[n++] = between;
    return n + writeTime(out + n, ms - day * kMsPerDay, millis);
}

ZoneLineWriter::ZoneLineWriter(const NamedZone& from, const std::vector<const NamedZone*>& targets, ZoneOfZ zoneOfZ)
    : source_(from.rules), zoneOfZ_(std::move(zoneOfZ)) {
    targets_.reserve(targets.size());
    for (const NamedZone* zone : targets) {
        targets_.push_back({ZoneReadingCache(zone->rules), 0, {}, 0});
        maxLine_ += 1 + kIsoDateTimeBytes + 1 + zone->rules.LongestAbbreviation();  // tab, time, blank
    }
}

std::size_t ZoneLineWriter::WritePlain(std::string_view text, char* out) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.size() < 10) return 0;
    // Lines of the same day come together in most streams: the date read once for them.
    if (!lastDate_ || std::memcmp(text.data(), lastDateText_, 10) != 0) {
        lastDate_ = ReadPlainIsoDate(text.data());
        if (!lastDate_) return 0;
        std::memcpy(lastDateText_, text.data(), 10);
    }
    ZoneReadingCache* zone = &source_;
    std::optional<std::int32_t> offset;
    std::int64_t time = ReadPlainIsoTime(text.substr(10));
    if (time < 0) {
        // A zone right after the time: Z, or an offset (whose sign is the text's last + or -;
        // the date's own come before it).
        if (text.size() <= 16) return 0;
        const char last = text.back();
        if (last == 'Z' || last == 'z') {
            if (!zAsked_) {
                zAsked_ = true;
                if (const ZoneRules* rules = zoneOfZ_ ? zoneOfZ_() : nullptr) z_.emplace(*rules);
            }
            if (!z_) return 0;
            zone = &*z_;
            text.remove_suffix(1);
        } else {
            const std::optional<std::pair<std::size_t, std::int32_t>> found = trailingOffset(text);
            if (!found) return 0;
            offset = found->second;
            text.remove_suffix(found->first);
        }
        if (text.size() < 16) return 0;  // the zone follows a time
        time = ReadPlainIsoTime(text.substr(10));
        if (time < 0) return 0;
    }
    const std::int64_t wallMs = *lastDate_ + time - kUnixEpochCount;
    const bool millis = wallMs % 1000 != 0;
    if (offset) return Write(wallMs - std::int64_t{*offset} * 1000, millis, out);
    const std::int64_t local = floorDiv(wallMs, 1000);
    // As AtWallClock: the instants that may show the time lie within the reach; when the zone
    // reads the same through all of them, the one offset names the one instant.
    const ZoneRules::Span& span = zone->SpanAt(local - kOffsetReach);
    if (span.last < local + kOffsetReach) return 0;
    return Write(wallMs - std::int64_t{span.reading.utcOffset} * 1000, millis, out);
}

std::size_t ZoneLineWriter::Write(std::int64_t instantMs, bool millis, char* out) {
    const std::int64_t instant = floorDiv(instantMs, 1000);
    std::size_t n = 0;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Target& target = targets_[i];
        const ZoneRules::Span& span = target.readings.SpanAt(instant);
        if (i > 0) out[n++] = '\t';
        n += writeLocal(target, instantMs + std::int64_t{span.reading.utcOffset} * 1000, millis, out + n);
        out[n++] = ' ';
        std::memcpy(out + n, span.reading.abbreviation.data(), span.reading.abbreviation.size());
        n += span.reading.abbreviation.size();
    }
    out[n++] = '\n';
    return n;
}

std::size_t ZoneLineWriter::writeLocal(Target& target, std::int64_t localMs, bool millis, char* out) {
    const std::int64_t day = floorDiv(localMs, kMsPerDay);
    if (target.dateBytes == 0 || day != target.day) {
        target.day = day;
        target.dateBytes = writeDate(target.date, day);
    }
    std::memcpy(out, target.date, target.dateBytes);
    std::size_t n = target.dateBytes;
    out[n++] = 'T';
    return n + writeTime(out + n, localMs - day * kMsPerDay, millis);
}

}  // namespace quillory
