#pragma once
// What every zone must answer, whatever file or rule it came from: the checks that the zone fuzz
// targets share. A failed check aborts, so that the fuzzer keeps the input.
//
// The zone is asked at instants across the years 1 to 9999 and at the edges of what it takes,
// then around each change it shows between those instants (found by bisection, so through the
// same answers a caller gets), at the instants and at the wall-clock moments on both sides of it.
// Every reading has an offset within ±26 hours and an abbreviation that can be read; a local
// reading's kind agrees with its daylight flag, an invalid one has no offset, and any other is the
// zone's reading at the instant it names. A moment that names an instant (moment - offset reads
// with that offset) is not invalid, and when it names only one, that is the one read. The span
// of instants that read alike holds its instant's reading at both ends and reaches over no change.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <vector>

#include "datetime/date_time.h"
#include "datetime/errors.h"
#include "datetime/zone_rules.h"

namespace quillory::fuzz {

constexpr std::int64_t kFirstInstant = -62'135'596'800;  // 0001-01-01 00:00 UTC
constexpr std::int64_t kLastInstant = 253'402'300'799;   // 9999-12-31 23:59:59 UTC
constexpr std::int32_t kMostOffset = 26 * 3600 - 1;
// Instants and moments beyond this read as at it (zone_rules.h).
constexpr std::int64_t kReach = 1'000'000'000'000'000;
// Day number (1 January 0001 is day 1) of 1 January 1970.
constexpr std::int64_t kUnixEpochDay = 719'163;

inline void Require(bool holds) {
    if (!holds) std::abort();
}

inline bool SameReading(const ZoneRules::Reading& a, const ZoneRules::Reading& b) {
    return a.utcOffset == b.utcOffset && a.isDaylight == b.isDaylight && a.abbreviation == b.abbreviation;
}

inline void CheckReading(const ZoneRules::Reading& r) {
    Require(r.utcOffset >= -kMostOffset && r.utcOffset <= kMostOffset);
    // Every character read, so that the sanitizer sees a view that outlived its text.
    volatile char sink = 0;
    for (const char c : r.abbreviation) sink = c;
    (void)sink;
}

// `offsets`: offsets to try, each of which makes the moment valid when it names an instant that
// reads with it.
inline void CheckLocal(const ZoneRules& zone, std::int64_t local, std::initializer_list<std::int32_t> offsets = {}) {
    const ZoneRules::LocalReading l = zone.AtLocal(local);
    switch (l.kind) {
        case LocalTimeKind::Invalid:
            Require(l.reading.utcOffset == 0 && !l.reading.isDaylight && l.reading.abbreviation.empty());
            break;
        case LocalTimeKind::Standard: Require(!l.reading.isDaylight); break;
        case LocalTimeKind::Daylight: Require(l.reading.isDaylight); break;
        case LocalTimeKind::Ambiguous: break;
        default: Require(false);
    }
    if (l.kind != LocalTimeKind::Invalid) CheckReading(l.reading);
    // The moment and the instants it names within reach, clamped alike by both answers.
    if (local < -kReach + 2 * kMostOffset || local > kReach - 2 * kMostOffset) return;
    if (l.kind != LocalTimeKind::Invalid) Require(SameReading(zone.AtInstant(local - l.reading.utcOffset), l.reading));
    const auto namesInstantWith = [&](std::int32_t offset) {
        return zone.AtInstant(local - offset).utcOffset == offset;
    };
    const auto check = [&](std::int32_t offset) {
        if (!namesInstantWith(offset)) return;
        Require(l.kind != LocalTimeKind::Invalid);
        if (l.kind != LocalTimeKind::Ambiguous) Require(l.reading.utcOffset == offset);
    };
    for (const std::int32_t offset : offsets) check(offset);
    for (const std::int64_t near : {local - kMostOffset, local, local + kMostOffset}) check(zone.AtInstant(near).utcOffset);
}

// The reading at an instant, and the wall-clock moment it shows there; the span around it holds
// that reading at both its ends.
inline void CheckInstant(const ZoneRules& zone, std::int64_t instant) {
    const ZoneRules::Reading r = zone.AtInstant(instant);
    CheckReading(r);
    const ZoneRules::Span span = zone.SpanAt(instant);
    Require(span.from <= instant && instant <= span.last && SameReading(span.reading, r));
    Require(SameReading(zone.AtInstant(span.from), r) && SameReading(zone.AtInstant(span.last), r));
    if (instant >= -kReach && instant <= kReach) CheckLocal(zone, instant + r.utcOffset, {r.utcOffset});
}

// Around a change between the instants `before` and `at` = before + 1: both instants, and the
// moments just before, at and after where each side's clock shows the change.
inline void CheckChange(const ZoneRules& zone, std::int64_t at) {
    const std::int32_t before = zone.AtInstant(at - 1).utcOffset, after = zone.AtInstant(at).utcOffset;
    // No span reaches over a change.
    Require(zone.SpanAt(at - 1).last == at - 1 && zone.SpanAt(at).from == at);
    CheckInstant(zone, at - 1);
    CheckInstant(zone, at);
    for (const std::int32_t offset : {before, after})
        for (const std::int64_t d : {-1, 0, 1}) CheckLocal(zone, at + offset + d, {before, after});
}

// The first instant in (low, high] whose reading differs from that at `low`; the two differ.
inline std::int64_t ChangeBetween(const ZoneRules& zone, std::int64_t low, std::int64_t high) {
    const ZoneRules::Reading first = zone.AtInstant(low);
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        if (SameReading(zone.AtInstant(mid), first))
            low = mid;
        else
            high = mid;
    }
    return high;
}

// The wall-clock moment of a DateTime against the seconds it stands for: the same answer, and the
// values before 1 January 0001 (or not numbers) raise as SplitDateTime raises.
inline void CheckDateTime(const ZoneRules& zone, DateTime value) {
    std::int64_t count = 0;
    try {
        count = MillisecondCount(value);
    } catch (const InvalidOperationError&) {
        try {
            zone.AtLocal(value);
        } catch (const InvalidOperationError&) {
            return;
        }
        Require(false);
    }
    const ZoneRules::LocalReading l = zone.AtLocal(value);
    const ZoneRules::LocalReading s = zone.AtLocal(count / 1000 - kUnixEpochDay * 86400);
    Require(l.kind == s.kind && SameReading(l.reading, s.reading));
}

// Everything above, across the years 1 to 9999 and at the edges.
inline void CheckZone(const ZoneRules& zone) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    for (const std::int64_t edge : {kMin, kMin + 1, -kReach - 1, -kReach, -kReach + 1, kFirstInstant - 1, kFirstInstant,
                                    std::int64_t{INT32_MIN} - 1, std::int64_t{INT32_MIN}, std::int64_t{-1},
                                    std::int64_t{0}, std::int64_t{INT32_MAX}, std::int64_t{INT32_MAX} + 1,
                                    kLastInstant, kLastInstant + 1, kReach - 1, kReach, kReach + 1, kMax - 1, kMax}) {
        CheckInstant(zone, edge);
        CheckLocal(zone, edge);
    }
    // Beyond the reach, as at it.
    Require(SameReading(zone.AtInstant(kMax), zone.AtInstant(kReach)));
    Require(SameReading(zone.AtInstant(kMin), zone.AtInstant(-kReach)));

    // A coarse walk over the years 1 to 9999 (an odd step, so that the times of day vary) and a
    // finer one over the years most files hold changes in, 1800 to 2100.
    std::vector<std::int64_t> walk;
    for (std::int64_t t = kFirstInstant; t <= kLastInstant; t += 1'975'307'711) walk.push_back(t);  // about 63 years
    for (std::int64_t t = -5'364'662'400; t <= 4'102'444'800; t += 31'556'927) walk.push_back(t);   // about a year
    std::sort(walk.begin(), walk.end());
    std::vector<std::int64_t> changes;  // an instant of change in each step that shows one
    for (std::size_t i = 0; i < walk.size(); ++i) {
        CheckInstant(zone, walk[i]);
        if (i > 0 && !SameReading(zone.AtInstant(walk[i - 1]), zone.AtInstant(walk[i])))
            changes.push_back(ChangeBetween(zone, walk[i - 1], walk[i]));
    }
    // At most 48 of them, spread over the years.
    const std::size_t stride = changes.size() / 48 + 1;
    for (std::size_t i = 0; i < changes.size(); i += stride) CheckChange(zone, changes[i]);

    // Wall-clock moments as DateTime values: the first and last millisecond of the years 1 to
    // 9999, a moment a change falls on, and values out of range or not numbers.
    for (const DateTime value : {-693'593.0, -693'593.0 + 0.5 / kMsPerDay, -693'594.0, 2'958'465.0 + 86'399'999.0 / kMsPerDay,
                                 2'958'466.0, 1.0e10, -1.0e10, 1.0e11, std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity()})
        CheckDateTime(zone, value);
    for (std::size_t i = 0; i < changes.size(); i += stride) {
        const std::int64_t local = changes[i] + zone.AtInstant(changes[i]).utcOffset;
        if (local < kFirstInstant || local > kLastInstant) continue;
        const std::int64_t count = (local + kUnixEpochDay * 86400) * 1000;
        for (const std::int64_t ms : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{999}})
            if (count + ms >= kMsPerDay) CheckDateTime(zone, FromMillisecondCount(count + ms));
    }
}

}  // namespace quillory::fuzz
