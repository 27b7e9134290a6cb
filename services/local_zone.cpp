#include "services/local_zone.h"

#include <QDateTime>
#include <QTimeZone>

#include "datetime/date_format.h"

namespace quillory::services {
namespace {

constexpr int kFirstYearWithRules = 1602;
constexpr int kLastYearWithRules = 30827;

// Qt works a zone's names out afresh for every new zone object, at about a millisecond each:
// keep the object while the system names the same zone, so that a change of TZ still shows at
// the next question.
const QTimeZone& systemZone() {
    static QByteArray zoneId;
    static QTimeZone zone;
    if (const QByteArray id = QTimeZone::systemTimeZoneId(); id != zoneId) {
        zoneId = id;
        zone = QTimeZone::systemTimeZone();
    }
    return zone;
}

struct Resolved {
    LocalTimeType type = LocalTimeType::lttStandard;
    int offset = 0;  // seconds east of Greenwich; 0 for an invalid moment
    bool hasRules = true;
};

// The instant one wall-clock time names when it is read with another offset, if the zone really
// has that offset there: the other reading of a repeated hour.
bool readsAlsoAs(const QTimeZone& zone, qint64 wallMs, int offset) {
    const QDateTime other = QDateTime::fromMSecsSinceEpoch(wallMs - qint64{offset} * 1000, Qt::UTC);
    return zone.offsetFromUtc(other) == offset;
}

Resolved resolve(DateTime moment) {
    const DateTimeParts p = SplitDateTime(moment);
    if (p.year < kFirstYearWithRules || p.year > kLastYearWithRules) return {LocalTimeType::lttStandard, 0, false};

    const QTimeZone& zone = systemZone();
    const QDate date(p.year, p.month, p.day);
    const QTime time(p.hour, p.minute, p.second, p.millisecond);
    const QDateTime local(date, time, zone);
    // Qt keeps the asked date and time for a moment in the skipped hour but calls it invalid.
    if (!local.isValid()) return {LocalTimeType::lttInvalid, 0, true};

    const int offset = local.offsetFromUtc();
    const bool daylight = zone.isDaylightTime(local);
    const qint64 wallMs = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();

    // A repeated hour lies next to a transition: the offset before the last transition (up to
    // this instant) or after the next one may name the same wall-clock time once more.
    const QDateTime utc = local.toUTC();
    int otherOffset = offset;
    const QTimeZone::OffsetData previous = zone.previousTransition(utc.addMSecs(1));
    if (previous.atUtc.isValid()) {
        const int before = zone.offsetFromUtc(previous.atUtc.addSecs(-1));
        if (before != offset && wallMs - qint64{before} * 1000 < previous.atUtc.toMSecsSinceEpoch() &&
            readsAlsoAs(zone, wallMs, before))
            otherOffset = before;
    }
    const QTimeZone::OffsetData next = zone.nextTransition(utc);
    if (otherOffset == offset && next.atUtc.isValid()) {
        const int after = next.offsetFromUtc;
        if (after != offset && wallMs - qint64{after} * 1000 >= next.atUtc.toMSecsSinceEpoch() &&
            readsAlsoAs(zone, wallMs, after))
            otherOffset = after;
    }
    if (otherOffset == offset) return {daylight ? LocalTimeType::lttDaylight : LocalTimeType::lttStandard, offset, true};

    // Ambiguous: counted as standard time, so the offset is the standard reading's.
    if (!daylight) return {LocalTimeType::lttAmbiguous, offset, true};
    return {LocalTimeType::lttAmbiguous, otherOffset, true};
}

[[noreturn]] void raiseInvalid(DateTime moment) {
    throw InvalidLocalTimeError(FormatMessage(
        u"The given \"%s\" local time is invalid (situated within the missing period prior to DST).",
        FormatDateValue(u"C", moment)));
}

// n in [0, 99]: zone offsets stay within a day, so their hours do too.
std::u16string twoDigits(std::int64_t n) {
    return {static_cast<char16_t>(u'0' + n / 10 % 10), static_cast<char16_t>(u'0' + n % 10)};
}

}  // namespace

LocalTimeType GetLocalTimeType(DateTime moment) { return resolve(moment).type; }

std::int64_t GetUtcOffset(DateTime moment) {
    const Resolved r = resolve(moment);
    if (r.type == LocalTimeType::lttInvalid) raiseInvalid(moment);
    return r.offset;
}

std::u16string GetDisplayName(DateTime moment) {
    const Resolved r = resolve(moment);
    if (r.type == LocalTimeType::lttInvalid) raiseInvalid(moment);
    if (!r.hasRules) return {};
    const QTimeZone::TimeType kind =
        r.type == LocalTimeType::lttDaylight ? QTimeZone::DaylightTime : QTimeZone::StandardTime;
    return systemZone().displayName(kind, QTimeZone::LongName).toStdU16String();
}

std::u16string GetAbbreviation(DateTime moment) { return AbbreviationText(GetUtcOffset(moment)); }

bool IsDaylightTime(DateTime moment) { return resolve(moment).type == LocalTimeType::lttDaylight; }

std::u16string AbbreviationText(std::int64_t offsetSeconds) {
    if (offsetSeconds == 0) return u"GMT";
    const std::int64_t magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    std::u16string text = offsetSeconds < 0 ? u"GMT-" : u"GMT+";
    text += twoDigits(magnitude / 3600);
    if (const std::int64_t minutes = magnitude % 3600 / 60; minutes != 0) text += u':' + twoDigits(minutes);
    return text;
}

std::u16string OffsetSpanText(std::int64_t offsetSeconds) {
    const std::int64_t magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    std::u16string text = offsetSeconds < 0 ? u"-" : u"";
    text += twoDigits(magnitude / 3600) + u':' + twoDigits(magnitude % 3600 / 60) + u':' + twoDigits(magnitude % 60);
    return text;
}

}  // namespace quillory::services
