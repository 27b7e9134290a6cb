#include "datetime/zone_rules.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <vector>

namespace quillory {
namespace {

// Day number (1 January 0001 is day 1) of 1 January 1970.
constexpr std::int64_t kUnixEpochDay = 719'163;

// Instants and wall-clock moments are taken within 10^15 seconds of 1970 (31 million years),
// where the arithmetic of rules and offsets cannot overflow.
constexpr std::int64_t kReach = 1'000'000'000'000'000;

std::int64_t withinReach(std::int64_t seconds) { return std::clamp(seconds, -kReach, kReach); }

}  // namespace

ZoneRules::ZoneRules(std::vector<TimeType> types, std::vector<Transition> transitions,
                     std::optional<PosixZoneRule> rule)
    : types_(std::move(types)), transitions_(std::move(transitions)), rule_(std::move(rule)) {
    if (rule_) {
        ruleStandard_ = static_cast<std::uint32_t>(types_.size());
        types_.push_back({rule_->standard.utcOffset, false, rule_->standard.abbreviation});
        ruleDaylight_ = ruleStandard_;
        if (rule_->daylight) {
            ruleDaylight_ = ruleStandard_ + 1;
            types_.push_back({rule_->daylight->time.utcOffset, true, rule_->daylight->time.abbreviation});
        }
    }
    for (const TimeType& type : types_) offsets_.push_back(type.utcOffset);
    std::sort(offsets_.begin(), offsets_.end(), std::greater<>());
    offsets_.erase(std::unique(offsets_.begin(), offsets_.end()), offsets_.end());
}

ZoneRules::ZoneRules(const PosixZoneRule& rule) : ZoneRules({}, {}, rule) {}

std::uint32_t ZoneRules::typeAt(std::int64_t instant) const {
    const bool ruleGoverns = rule_ && (transitions_.empty() || instant >= transitions_.back().at);
    if (!ruleGoverns) {
        const auto after = std::upper_bound(transitions_.begin(), transitions_.end(), instant,
                                            [](std::int64_t t, const Transition& tr) { return t < tr.at; });
        return after == transitions_.begin() ? 0 : std::prev(after)->type;
    }
    if (!rule_->daylight) return ruleStandard_;
    return IsDaylightAt(*rule_->daylight, rule_->standard.utcOffset, instant) ? ruleDaylight_ : ruleStandard_;
}

ZoneRules::Reading ZoneRules::readingOf(std::uint32_t type) const {
    const TimeType& t = types_[type];
    return {t.utcOffset, t.isDaylight, t.abbreviation};
}

ZoneRules::Reading ZoneRules::AtInstant(std::int64_t instant) const { return readingOf(typeAt(withinReach(instant))); }

// A wall-clock moment names the instant moment - offset for each offset the zone has there.
// The offsets are tried from the largest down, so the instants come in time order; where the
// rule alone governs every instant the moment can name, only its two offsets can be there.
ZoneRules::LocalReading ZoneRules::AtLocal(std::int64_t localSeconds) const {
    localSeconds = withinReach(localSeconds);
    const bool ruleAlone = rule_ && rule_->daylight &&
                           (transitions_.empty() || localSeconds - offsets_.front() >= transitions_.back().at);
    const std::int32_t standard = types_[ruleStandard_].utcOffset, daylight = types_[ruleDaylight_].utcOffset;
    const std::int32_t ruleOffsets[] = {std::max(standard, daylight), std::min(standard, daylight)};
    const std::span<const std::int32_t> offsets =
        ruleAlone ? std::span(ruleOffsets, standard == daylight ? 1 : 2) : std::span(offsets_);

    LocalReading result;
    int readings = 0;
    for (const std::int32_t offset : offsets) {
        const std::uint32_t type = typeAt(localSeconds - offset);
        if (types_[type].utcOffset != offset) continue;
        const Reading reading = readingOf(type);
        // Standard time first; otherwise the later reading.
        if (readings++ == 0 || result.reading.isDaylight || !reading.isDaylight) result.reading = reading;
    }
    if (readings == 0) return {};
    if (readings > 1) result.kind = LocalTimeKind::Ambiguous;
    else result.kind = result.reading.isDaylight ? LocalTimeKind::Daylight : LocalTimeKind::Standard;
    return result;
}

bool ZoneRules::changesAt(std::int64_t instant) const {
    const Reading before = AtInstant(instant - 1), after = AtInstant(instant);
    return before.utcOffset != after.utcOffset || before.isDaylight != after.isDaylight ||
           before.abbreviation != after.abbreviation;
}

// The rule's starts and ends of daylight time, in the years around an instant, sorted.
namespace {

std::int64_t yearOf(std::int64_t instant) {
    const std::int64_t day = (instant >= 0 ? instant : instant - 86399) / 86400 + kUnixEpochDay;  // floor
    return DateOfDayNumber(day).year;
}

// The rule must have daylight time. Six at most, so no allocation: a stream of moments asks
// this for many of its lines.
std::array<std::int64_t, 6> ruleChangesAround(const PosixZoneRule& rule, std::int64_t year) {
    std::array<std::int64_t, 6> changes{};
    std::size_t n = 0;
    for (std::int64_t y = year - 1; y <= year + 1; ++y) {
        changes[n++] = ChangeInstant(rule.daylight->start, rule.standard.utcOffset, y);
        changes[n++] = ChangeInstant(rule.daylight->end, rule.daylight->time.utcOffset, y);
    }
    std::sort(changes.begin(), changes.end());
    return changes;
}

std::int64_t yearAround(std::int64_t instant) {
    return instant >= -kReach / 2 && instant <= kReach / 2 ? yearOf(instant) : 1970;
}

}  // namespace

std::optional<std::int64_t> ZoneRules::nextCandidate(std::int64_t instant) const {
    const auto after = std::upper_bound(transitions_.begin(), transitions_.end(), instant,
                                        [](std::int64_t t, const Transition& tr) { return t < tr.at; });
    if (after != transitions_.end()) return after->at;
    if (!rule_ || !rule_->daylight) return std::nullopt;
    for (const std::int64_t change : ruleChangesAround(*rule_, yearAround(instant)))
        if (change > instant) return change;
    // Years without a change of their own (daylight time all year) lead to the next year's.
    const std::array<std::int64_t, 6> later = ruleChangesAround(*rule_, yearAround(instant + 366LL * 86400));
    return later.back() > instant ? std::optional(later.back()) : std::nullopt;
}

std::optional<std::int64_t> ZoneRules::previousCandidate(std::int64_t instant) const {
    const bool ruleGoverns = rule_ && rule_->daylight && (transitions_.empty() || instant > transitions_.back().at);
    if (ruleGoverns) {
        const std::array<std::int64_t, 6> changes = ruleChangesAround(*rule_, yearAround(instant));
        std::optional<std::int64_t> latest;
        for (const std::int64_t change : changes)
            if (change <= instant) latest = change;
        // Not before the last stored transition, which the rule follows.
        if (!transitions_.empty() && (!latest || *latest < transitions_.back().at)) return transitions_.back().at;
        return latest;
    }
    const auto after = std::upper_bound(transitions_.begin(), transitions_.end(), instant,
                                        [](std::int64_t t, const Transition& tr) { return t < tr.at; });
    if (after == transitions_.begin()) return std::nullopt;
    return std::prev(after)->at;
}

// Each step moves at least a second, and a zone has a few changes a year at most, so the walks
// end quickly; the guards stop them at the reach or after a long run of changes of nothing
// (a rule of daylight time all year starts and ends it each year: a thousand years).
std::optional<std::int64_t> ZoneRules::NextChange(std::int64_t instant) const {
    if (instant >= kReach || instant < -kReach) return std::nullopt;
    for (int step = 0; step < 2'000; ++step) {
        const std::optional<std::int64_t> candidate = nextCandidate(instant);
        if (!candidate || *candidate > kReach) return std::nullopt;
        if (changesAt(*candidate)) return candidate;
        instant = *candidate;
    }
    return std::nullopt;
}

std::optional<std::int64_t> ZoneRules::PreviousChange(std::int64_t instant) const {
    if (instant > kReach || instant <= -kReach) return std::nullopt;
    for (int step = 0; step < 2'000; ++step) {
        const std::optional<std::int64_t> candidate = previousCandidate(instant);
        if (!candidate || *candidate < -kReach) return std::nullopt;
        if (changesAt(*candidate)) return candidate;
        instant = *candidate - 1;
    }
    return std::nullopt;
}

// Within a year the rule's reading can change only at the changes of that year and the two
// beside it (a change takes effect within ten days of its own year, posix_zone_rule.cpp), so
// the span stops at the year's ends.
ZoneRules::Span ZoneRules::SpanAt(std::int64_t instant) const {
    constexpr std::int64_t kFirst = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();
    if (instant >= kReach) return {kReach, kLast, AtInstant(kReach)};
    if (instant <= -kReach) return {kFirst, -kReach, AtInstant(-kReach)};
    Span span{instant, instant, AtInstant(instant)};
    const bool ruleGoverns = rule_ && (transitions_.empty() || instant >= transitions_.back().at);
    if (!ruleGoverns) {
        const auto after = std::upper_bound(transitions_.begin(), transitions_.end(), instant,
                                            [](std::int64_t t, const Transition& tr) { return t < tr.at; });
        span.from = after == transitions_.begin() ? kFirst : std::prev(after)->at;
        span.last = after == transitions_.end() ? kLast : after->at - 1;
        return span;
    }
    const std::int64_t ruleFrom = transitions_.empty() ? kFirst : transitions_.back().at;
    if (!rule_->daylight) {
        span.from = ruleFrom;
        span.last = kLast;
        return span;
    }
    if (instant > kReach / 2 || instant < -kReach / 2) return span;
    const std::int64_t year = yearOf(instant);
    span.from = std::max(ruleFrom, DayOf(year, 1, 1).unixDays() * 86400);
    span.last = DayOf(year + 1, 1, 1).unixDays() * 86400 - 1;
    for (const std::int64_t change : ruleChangesAround(*rule_, year)) {
        if (change <= instant) span.from = std::max(span.from, change);
        else span.last = std::min(span.last, change - 1);
    }
    return span;
}

std::size_t ZoneRules::LongestAbbreviation() const {
    std::size_t longest = 0;
    for (const TimeType& type : types_) longest = std::max(longest, type.abbreviation.size());
    return longest;
}

ZoneRules::LocalReading ZoneRules::AtLocal(DateTime moment) const {
    const DayAndMillisecond count = DayAndMillisecondOf(moment);
    return AtLocal((count.dayNumber - kUnixEpochDay) * 86400 + count.millisecond / 1000);
}

}  // namespace quillory
