#include "datetime/zone_rules.h"

#include <algorithm>
#include <span>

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

ZoneRules::LocalReading ZoneRules::AtLocal(DateTime moment) const {
    const DayAndMillisecond count = DayAndMillisecondOf(moment);
    return AtLocal((count.dayNumber - kUnixEpochDay) * 86400 + count.millisecond / 1000);
}

}  // namespace quillory
