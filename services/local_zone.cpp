#include "services/local_zone.h"

#include <QByteArray>
#include <QTimeZone>

#include <memory>

#include "datetime/date_format.h"
#include "datetime/system_zone.h"
#include "datetime/utf8.h"

namespace quillory::services {
namespace {

constexpr int kFirstYearWithRules = 1602;
constexpr int kLastYearWithRules = 30827;

struct Resolved {
    LocalTimeType type = LocalTimeType::lttStandard;
    std::int64_t offset = 0;  // seconds east of Greenwich; 0 for an invalid moment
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
    if (year < kFirstYearWithRules || year > kLastYearWithRules) return {LocalTimeType::lttStandard, 0, false, {}, {}};
    std::shared_ptr<const SystemZone> zone = CurrentSystemZone();
    const ZoneRules::LocalReading local = zone->rules.AtLocal(moment);
    return {typeOf(local.kind), local.reading.utcOffset, true, std::move(zone), local.reading.abbreviation};
}

// The zone whose long names Qt gives for the system zone: Qt's own system zone when TZ leaves the
// choice to the system, else the zone of the database name or rule TZ gives; none for a file
// outside the database or for universal time taken for an unusable TZ. Qt works a zone's names
// out afresh for every new zone object, at about a millisecond each: the object is kept while
// the zone keeps its name.
const QTimeZone* namingZone(const SystemZone& zone) {
    static QByteArray keptId;
    static QTimeZone kept;
    QByteArray id;
    switch (zone.source) {
    case SystemZone::Source::LocalFile:
        id = QTimeZone::systemTimeZoneId();
        if (id != keptId) kept = QTimeZone::systemTimeZone();
        break;
    case SystemZone::Source::DatabaseFile:
    case SystemZone::Source::Rule:
        id = QByteArray::fromStdString(zone.name);
        if (id != keptId) kept = QTimeZone(id);
        break;
    case SystemZone::Source::OtherFile:
    case SystemZone::Source::Fallback:
        return nullptr;
    }
    keptId = id;
    return kept.isValid() ? &kept : nullptr;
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
    if (!r.hasRules) return {};
    if (const QTimeZone* zone = namingZone(*r.zone)) {
        const QTimeZone::TimeType kind =
            r.type == LocalTimeType::lttDaylight ? QTimeZone::DaylightTime : QTimeZone::StandardTime;
        return zone->displayName(kind, QTimeZone::LongName).toStdU16String();
    }
    // Without a name from Qt, the zone's own abbreviation, as Qt itself names zones it has no
    // long names for.
    return FromUtf8(r.abbreviation);
}

std::u16string GetAbbreviation(DateTime moment, const TFormatSettings& locale) {
    return AbbreviationText(GetUtcOffset(moment, locale));
}

bool IsDaylightTime(DateTime moment) { return resolve(moment).type == LocalTimeType::lttDaylight; }


}  // namespace quillory::services
