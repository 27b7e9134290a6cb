#pragma once
// The rules of one time zone, and what they say about an instant or a wall-clock moment.
//
// Model (RFC 8536): local time types (an offset, a daylight flag and an abbreviation) and the
// instants at which the zone moves from one to another. Before the first stored transition the
// zone is in its first type; from the last one on, a POSIX rule (posix_zone_rule.h) governs when
// there is one, otherwise the last type stays. Instants are seconds since 1970-01-01 00:00 UTC
// without leap seconds; wall-clock moments are the same count of the zone's local time. Offsets
// are seconds east of Greenwich, within ±26 hours. Instants and moments beyond 10^15 seconds
// (31 million years) either side of 1970 read as at that bound.
//
// A wall-clock moment reads as every instant at which the zone's clocks show it: one (standard
// or daylight time), none (invalid: skipped when the clocks went forward) or several (ambiguous:
// repeated when they went back). Nothing raises; malformed data gives no ZoneRules at all
// (tzif_reader.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datetime/date_time.h"
#include "datetime/posix_zone_rule.h"

namespace quillory {

enum class LocalTimeKind { Standard, Daylight, Ambiguous, Invalid };

class ZoneRules {
public:
    struct TimeType {
        std::int32_t utcOffset = 0;
        bool isDaylight = false;
        std::string abbreviation;
    };
    struct Transition {
        std::int64_t at;       // the instant from which the type applies
        std::uint32_t type;    // index into the types
    };

    // What the zone's clocks say at an instant.
    struct Reading {
        std::int32_t utcOffset = 0;
        bool isDaylight = false;
        std::string_view abbreviation;  // valid while the ZoneRules lives
    };
    struct LocalReading {
        LocalTimeKind kind = LocalTimeKind::Invalid;
        // The one reading; for an ambiguous moment the standard one (when both or neither are,
        // the later, i.e. after the clocks went back); for an invalid one empty.
        Reading reading;
    };

    // types: at least one, offsets within ±26 hours; transitions in strictly ascending time with
    // valid type indices (the reader checks both).
    ZoneRules(std::vector<TimeType> types, std::vector<Transition> transitions, std::optional<PosixZoneRule> rule);
    // Only a POSIX rule, for all time.
    explicit ZoneRules(const PosixZoneRule& rule);

    Reading AtInstant(std::int64_t instant) const;
    LocalReading AtLocal(std::int64_t localSeconds) const;
    // The wall-clock moment of a DateTime, to the second (milliseconds cannot cross a transition);
    // raises as SplitDateTime does for values before 1 January 0001.
    LocalReading AtLocal(DateTime moment) const;

    // The first instant after `instant` at which the reading (offset, daylight flag or
    // abbreviation) differs from the one just before it, and the latest such instant at or
    // before `instant`; none when the zone stays as it is (or was) for ever. Stored transitions
    // that change nothing are passed over. Instants beyond the reach above give none.
    std::optional<std::int64_t> NextChange(std::int64_t instant) const;
    std::optional<std::int64_t> PreviousChange(std::int64_t instant) const;

    // The instants around one that read as it does, for a caller that keeps the reading while
    // its instants stay inside: from <= instant <= last, bounded by stored transitions or the
    // rule's changes (either may change nothing) and, where the rule governs, by the instant's
    // year. Beyond the reach above the span runs to the end of the integers, as the reading does.
    struct Span {
        std::int64_t from = 0, last = -1;  // empty by default
        Reading reading;
    };
    Span SpanAt(std::int64_t instant) const;

    // The longest abbreviation of any of the zone's types, in bytes.
    std::size_t LongestAbbreviation() const;

private:
    // The next (or previous) instant at which a stored transition or the rule may change the
    // reading, whether or not it does.
    std::optional<std::int64_t> nextCandidate(std::int64_t instant) const;
    std::optional<std::int64_t> previousCandidate(std::int64_t instant) const;
    bool changesAt(std::int64_t instant) const;

    std::uint32_t typeAt(std::int64_t instant) const;
    Reading readingOf(std::uint32_t type) const;

    std::vector<TimeType> types_;
    std::vector<Transition> transitions_;
    std::optional<PosixZoneRule> rule_;  // governs from the last transition on
    std::uint32_t ruleStandard_ = 0, ruleDaylight_ = 0;  // the rule's types among types_
    std::vector<std::int32_t> offsets_;  // every offset the zone has, distinct, descending
};

}  // namespace quillory
