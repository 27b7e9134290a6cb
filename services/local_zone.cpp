/*
 * Answers questions about a local wall-clock moment: its type, UTC offset, names and whether it is
 * daylight time. Each public function goes through resolve, which reads the current zone anew and
 * packs the result into a Resolved. The functions that take a locale turn an invalid moment into
 * an exception before using the rest of that result.
 */
#include "services/local_zone.h"

#include <memory>

#include "datetime/date_format.h"
#include "datetime/system_zone.h"
#include "datetime/utf8.h"
#include "services/zone_long_names.h"

namespace quillory::services {
namespace {

constexpr int kFirstYearWithRules = 1602;
constexpr int kLastYearWithRules = 30827;

struct Resolved {
    LocalTimeType type = LocalTimeType::lttStandard;
    std::int64_t offset = 0;  // seconds east of Greenwich; 0 for an invalid moment
    // False only for years outside the range above, where zone is null and abbreviation empty.
    bool hasRules = true;
    std::shared_ptr<const SystemZone> zone;  // keeps the abbreviation alive
    std::string_view abbreviation;
};

LocalTimeType typeOf(LocalTimeKind kind) {
    switch (kind) {
    case LocalTimeKind::Standard: return LocalTimeType::lttStandard;
    case LocalTimeKind::Daylight: return LocalTimeType::lttDaylight;
    case LocalTimeKind::Ambiguous: return LocalTimeType::lttAmbiguous;
    case LocalTimeKind::Invalid: break;
    }
    return LocalTimeType::lttInvalid;
}

Resolved resolve(DateTime moment) {
    const int year = YearPart(moment);
    // Both bounds are inclusive: 1602 is looked up, while 1601 returns standard time with offset 0
    // without asking for the zone.
    if (year < kFirstYearWithRules || year > kLastYearWithRules) return {LocalTimeType::lttStandard, 0, false, {}, {}};
    std::shared_ptr<const SystemZone> zone = CurrentSystemZone();
    const ZoneRules::LocalReading local = zone->rules.AtLocal(moment);
    // Moving the pointer leaves the zone object where it is, so the abbreviation view stays valid
    // for as long as the Resolved lives.
    return {typeOf(local.kind), local.reading.utcOffset, true, std::move(zone), local.reading.abbreviation};
}

[[noreturn]] void raiseInvalid(const TFormatSettings& locale, DateTime moment) {
    throw InvalidLocalTimeError(FormatMessage(
        u"The given \"%s\" local time is invalid (situated within the missing period prior to DST).",
        FormatDateValue(locale, u"C", moment)));
}

}  // namespace

LocalTimeType GetLocalTimeType(DateTime moment) { return resolve(moment).type; }

std::int64_t GetUtcOffset(DateTime moment, const TFormatSettings& locale) {
    const Resolved r = resolve(moment);
    if (r.type == LocalTimeType::lttInvalid) raiseInvalid(locale, moment);
    return r.offset;
}

std::u16string GetDisplayName(DateTime moment, const TFormatSettings& locale) {
    const Resolved r = resolve(moment);
    if (r.type == LocalTimeType::lttInvalid) raiseInvalid(locale, moment);
    // Must precede the dereference of r.zone below, which is null for these years.
    if (!r.hasRules) return {};
    // An ambiguous moment passes false here and so gets the standard-time name.
    if (std::optional<std::u16string> name = ZoneLongName(*r.zone, r.type == LocalTimeType::lttDaylight)) {
        return std::move(*name);
    }
    // Without a name from Qt, the zone's own abbreviation, as Qt itself names zones it has no
    // long names for.
    return FromUtf8(r.abbreviation);
}

std::u16string GetAbbreviation(DateTime moment, const TFormatSettings& locale) {
    // GetUtcOffset does the raising for an invalid moment, so no check is needed here.
    return AbbreviationText(GetUtcOffset(moment, locale));
}

bool IsDaylightTime(DateTime moment) { return resolve(moment).type == LocalTimeType::lttDaylight; }


}  // namespace quillory::services
