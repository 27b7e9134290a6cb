// The local zone's questions as one zone refresh asks them: the name now, the abbreviation,
// offset and daylight state of a picked day, and the offset now. The aim is a small part of the
// 2 ms of a full year refresh. Run on demand: ./build/bench/bench_local_zone
//
// The reference answers the same questions through Qt's own zone (QDateTime in a QTimeZone,
// with the transitions next to the moment to find a repeated hour), as they were answered
// before the toolkit read the zone itself; the summary prints our time over the reference's.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QTimeZone>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "bench/ratio_reporter.h"
#include "services/local_zone.h"

namespace {

using namespace quillory;

void useBerlin() {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
}

const TFormatSettings kLocale;  // the messages of a moment that is not (none here)
const DateTime kNow = ComposeDateTime(2013, 7, 5, 12, 30, 15, 0);
const DateTime kPicked = ComposeDateTime(2013, 2, 5, 10, 30, 15, 0);

void BM_ZoneRefreshQuestions(benchmark::State& state) {
    useBerlin();
    for (auto _ : state) {
        benchmark::DoNotOptimize(services::GetDisplayName(kNow, kLocale));
        benchmark::DoNotOptimize(services::GetAbbreviation(kPicked, kLocale));
        benchmark::DoNotOptimize(services::GetUtcOffset(kPicked, kLocale));
        benchmark::DoNotOptimize(services::IsDaylightTime(kPicked));
        benchmark::DoNotOptimize(services::GetUtcOffset(kNow, kLocale));
    }
}
BENCHMARK(BM_ZoneRefreshQuestions);

// Qt's answer for one local moment: its offset and daylight state, and whether it is repeated.
struct QtReading {
    int offset;
    bool daylight;
    bool repeated;
};

const QTimeZone& qtSystemZone() {
    static QByteArray zoneId;
    static QTimeZone zone;
    if (const QByteArray id = QTimeZone::systemTimeZoneId(); id != zoneId) {
        zoneId = id;
        zone = QTimeZone::systemTimeZone();
    }
    return zone;
}

bool qtReadsAlsoAs(const QTimeZone& zone, qint64 wallMs, int offset) {
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(wallMs - qint64{offset} * 1000, Qt::UTC)) == offset;
}

QtReading qtRead(DateTime moment) {
    const DateTimeParts p = SplitDateTime(moment);
    const QTimeZone& zone = qtSystemZone();
    const QDate date(p.year, p.month, p.day);
    const QTime time(p.hour, p.minute, p.second, p.millisecond);
    const QDateTime local(date, time, zone);
    const int offset = local.offsetFromUtc();
    const qint64 wallMs = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const QDateTime utc = local.toUTC();
    bool repeated = false;
    if (const QTimeZone::OffsetData previous = zone.previousTransition(utc.addMSecs(1)); previous.atUtc.isValid()) {
        const int before = zone.offsetFromUtc(previous.atUtc.addSecs(-1));
        repeated = before != offset && wallMs - qint64{before} * 1000 < previous.atUtc.toMSecsSinceEpoch() &&
                   qtReadsAlsoAs(zone, wallMs, before);
    }
    if (const QTimeZone::OffsetData next = zone.nextTransition(utc); !repeated && next.atUtc.isValid()) {
        const int after = next.offsetFromUtc;
        repeated = after != offset && wallMs - qint64{after} * 1000 >= next.atUtc.toMSecsSinceEpoch() &&
                   qtReadsAlsoAs(zone, wallMs, after);
    }
    return {offset, zone.isDaylightTime(local), repeated};
}

void BM_ZoneRefreshQuestionsQt(benchmark::State& state) {
    useBerlin();
    for (auto _ : state) {
        const QtReading now = qtRead(kNow);
        benchmark::DoNotOptimize(qtSystemZone().displayName(now.daylight ? QTimeZone::DaylightTime
                                                                         : QTimeZone::StandardTime,
                                                            QTimeZone::LongName));
        benchmark::DoNotOptimize(AbbreviationText(qtRead(kPicked).offset));
        benchmark::DoNotOptimize(qtRead(kPicked).offset);
        benchmark::DoNotOptimize(qtRead(kPicked).daylight);
        benchmark::DoNotOptimize(qtRead(kNow).offset);
    }
}
BENCHMARK(BM_ZoneRefreshQuestionsQt);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& times) {
        if (const auto ratio = times.Ratio("BM_ZoneRefreshQuestions", "BM_ZoneRefreshQuestionsQt"))
            std::printf("Time over Qt's zone (target: at most 1.0): %.2f\n", *ratio);
    });
}
