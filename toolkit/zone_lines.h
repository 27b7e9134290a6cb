#pragma once
// The lines of a stream of moments converted to zones, in the text form: each target's
// wall-clock time and abbreviation, separated by tabs, then a newline:
//   2026-12-16T09:00:00 EST	2026-12-16T23:00:00 JST
// (".250" after the seconds when the moment has milliseconds).
//
// A stream is mostly sorted or clustered, so each zone's reading is kept for the span of
// instants that reads as it does (ZoneRules::SpanAt) and each target's date text for its day:
// most lines ask no rule and split no date. A plain ISO moment (plain_iso.h) is converted here
// whole: in the source zone, or with Z or an offset right after its time (2026-12-16T14:00:00Z,
// 2026-12-16T14:00+05:30, +0530, +05) in UTC or at that offset, as the zoned reader reads those,
// when its zone has no change within 26 hours. Every other line is the date reader's and
// AtWallClock's (zoned_reader.h, zone_time.h), which say what is wrong with it, and comes back
// as an instant. Both give the same bytes for the same moment.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "datetime/named_zone.h"

namespace quillory {

// "2026-12-16T23:00:00" of a count of milliseconds since 1970-01-01 00:00 (UTC or a zone's
// clocks), ".250" after it when asked, T or a blank between; its length. The year has at least
// four digits and all it has: a moment near the end of 9999 seen east of it is in 10000.
constexpr std::size_t kIsoDateTimeBytes = 32;  // room enough for any count
std::size_t WriteIsoDateTime(char* out, std::int64_t ms, bool millis, char between = 'T');

// A zone's reading of instants, kept for the span that holds the last one asked.
class ZoneReadingCache {
public:
    explicit ZoneReadingCache(const ZoneRules& rules) : rules_(&rules) {}
    const ZoneRules::Span& SpanAt(std::int64_t instant) {
        if (instant < span_.from || instant > span_.last) span_ = rules_->SpanAt(instant);
        return span_;
    }

private:
    const ZoneRules* rules_;
    ZoneRules::Span span_;  // empty at first
};

class ZoneLineWriter {
public:
    // The zones must outlive the writer. `zoneOfZ` gives the zone a Z after the time names (the
    // database's UTC), asked at the first such line; without it, or when it gives none, those
    // lines are the reader's.
    using ZoneOfZ = std::function<const ZoneRules*()>;
    ZoneLineWriter(const NamedZone& from, const std::vector<const NamedZone*>& targets, ZoneOfZ zoneOfZ = {});

    // The room a line may take.
    std::size_t MaxLineBytes() const { return maxLine_; }

    // The line of a text that is a plain ISO moment once its blanks (spaces, tabs) are trimmed,
    // in the source zone, with no change of its within 26 hours: written to `out` (MaxLineBytes
    // of room), its length; otherwise 0 and the line is the reader's.
    std::size_t WritePlain(std::string_view text, char* out);

    // The line of an instant (milliseconds since 1970, UTC).
    std::size_t Write(std::int64_t instantMs, bool millis, char* out);

private:
    struct Target {
        ZoneReadingCache readings;
        std::int64_t day;  // of the date below, in days since 1970
        char date[kIsoDateTimeBytes];
        std::size_t dateBytes = 0;  // "2026-12-16", 0 before the first
    };
    std::size_t writeLocal(Target& target, std::int64_t localMs, bool millis, char* out);

    ZoneReadingCache source_;
    ZoneOfZ zoneOfZ_;
    std::optional<ZoneReadingCache> z_;  // once asked, when there is one
    bool zAsked_ = false;
    std::optional<std::int64_t> lastDate_;  // the millisecond count of the last line's date
    char lastDateText_[10] = {};
    std::vector<Target> targets_;
    std::size_t maxLine_ = 1;
};

}  // namespace quillory
