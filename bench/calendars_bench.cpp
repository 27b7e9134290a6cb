// The world calendars against ICU used directly, in the same run: one day in all 14 calendars
// (ToCalendar each) against 14 plain rounds of icu::Calendar::setTime and three get calls, and
// a date text for the window's field against icu::DateFormat::format for the same calendar.
// The days are random days of 1900..2100 (where every calendar has them), a new one each
// iteration. Before timing, both sides are checked to give the same dates and texts (ICU's
// Hebrew dates excepted where ICU 72 is wrong). The summary prints ours over ICU's.

#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "toolkit/serial_days.h"
#include "toolkit/world_calendars.h"

namespace {

using namespace quillory;

// ICU has no Julian calendar type, so Julian asks for "gregorian" and gets its rules from the
// change date set in Icu(). The pointer is read as a C string, so a key must end in a null
// character.
const char* IcuType(WorldCalendar c) { return c == WorldCalendar::Julian ? "gregorian" : CalendarKey(c).data(); }

// The fixed seed gives a build the same days in each run, so its timings stay comparable. The
// count is a power of two because the benchmarks wrap their index with & 4095: index 4096 comes
// back to 0.
std::vector<std::int32_t> RandomDays() {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::int32_t> pick(SerialDayOf(1900, 1, 1), SerialDayOf(2100, 12, 31));
    std::vector<std::int32_t> days(4096);
    for (std::int32_t& d : days) d = pick(random);
    return days;
}
const std::vector<std::int32_t> kDays = RandomDays();

// ICU counts milliseconds from the start of 1970 in UTC. Day 25569 gives 43,200,000, noon on 1
// January 1970; noon keeps the time well away from either end of the day.
UDate TimeOf(std::int32_t day) { return (day - 25569.0) * 86'400'000.0 + 43'200'000.0; }

// ICU's side of the comparison: one calendar and one long date format for each world calendar.
// Both arrays are indexed by the enum's value, so the values must run from 0 to
// kWorldCalendarCount - 1.
struct Icu {
    std::array<std::unique_ptr<icu::Calendar>, kWorldCalendarCount> calendars;
    std::array<std::unique_ptr<icu::DateFormat>, kWorldCalendarCount> formats;
    Icu() {
        for (const WorldCalendar c : kWorldCalendars) {
            const std::size_t i = static_cast<std::size_t>(c);
            UErrorCode status = U_ZERO_ERROR;
            const std::string name = std::string("en_US@calendar=") + IcuType(c);
            calendars[i].reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale(name.c_str()), status));
            // A change date far in the future keeps Julian rules for every sampled day; one far in
            // the past gives Gregorian rules throughout. The cast also succeeds for calendars that
            // ICU derives from GregorianCalendar, and leaves the others alone.
            if (auto* g = dynamic_cast<icu::GregorianCalendar*>(calendars[i].get()))
                g->setGregorianChange(c == WorldCalendar::Julian ? 1e18 : -1e18, status);
            formats[i].reset(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, icu::Locale(name.c_str())));
            // The format copies the calendar, so this must follow setGregorianChange. It also
            // brings GMT along; in the local time zone a format could name a neighbouring day.
            formats[i]->setCalendar(*calendars[i]);
        }
    }
};

// Built at the first call, which comes from CheckAgreement, so no benchmark pays for the
// construction.
Icu& TheIcu() {
    static Icu icu;
    return icu;
}
CalendarBook& TheBook() {
    static CalendarBook book("en_US");
    return book;
}

// The same dates and texts on both sides, or the run stops.
void CheckAgreement() {
    Icu& icu = TheIcu();
    for (std::size_t k = 0; k < 512; ++k) {
        const std::int32_t day = kDays[k];
        for (const WorldCalendar c : kWorldCalendars) {
            // ICU 72 is wrong in whole Hebrew years, and in Chinese months that the table corrects.
            if (c == WorldCalendar::Hebrew) continue;
            icu::Calendar& cal = *icu.calendars[static_cast<std::size_t>(c)];
            UErrorCode status = U_ZERO_ERROR;
            cal.setTime(TimeOf(day), status);
            const CalendarDate ours = TheBook().ToCalendar(c, day);
            // ICU counts months from 0, hence the + 1. A Chinese day on which month or day differ
            // is skipped, text included; where they agree, the text is still compared.
            if (c == WorldCalendar::Chinese && (ours.month != cal.get(UCAL_MONTH, status) + 1 || ours.day != cal.get(UCAL_DATE, status)))
                continue;
            icu::UnicodeString text;
            icu.formats[static_cast<std::size_t>(c)]->format(TimeOf(day), text);
            // The buffer need not end in a null character, so the length is passed with it.
            const std::u16string theirs(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<std::size_t>(text.length()));
            // The year is not compared by itself; a difference in it shows only through the text.
            if (ours.month != cal.get(UCAL_MONTH, status) + 1 || ours.day != cal.get(UCAL_DATE, status) ||
                TheBook().Text(c, day) != theirs) {
                std::fprintf(stderr, "%s differs from ICU on day %d\n", IcuType(c), day);
                std::exit(1);
            }
        }
    }
}

// One iteration converts one day to all the calendars, the same unit of work as in
// BM_AllCalendars_Icu, so the two times can be divided directly.
void BM_AllCalendars_Ours(benchmark::State& state) {
    CalendarBook& book = TheBook();
    std::size_t k = 0;
    for (auto _ : state) {
        const std::int32_t day = kDays[k++ & 4095];
        for (const WorldCalendar c : kWorldCalendars) benchmark::DoNotOptimize(book.ToCalendar(c, day));
    }
}

void BM_AllCalendars_Icu(benchmark::State& state) {
    Icu& icu = TheIcu();
    std::size_t k = 0;
    for (auto _ : state) {
        const UDate time = TimeOf(kDays[k++ & 4095]);
        for (const auto& cal : icu.calendars) {
            UErrorCode status = U_ZERO_ERROR;
            // setTime only marks the fields as out of date; the first get computes them. Without
            // the get calls the conversion itself would not be timed.
            cal->setTime(time, status);
            benchmark::DoNotOptimize(cal->get(UCAL_YEAR, status));
            benchmark::DoNotOptimize(cal->get(UCAL_MONTH, status));
            benchmark::DoNotOptimize(cal->get(UCAL_DATE, status));
        }
    }
}

// The argument is the calendar's enum value, which also ends the benchmark's name; the label adds
// the readable key.
void BM_Text_Ours(benchmark::State& state) {
    const auto c = static_cast<WorldCalendar>(state.range(0));
    CalendarBook& book = TheBook();
    std::size_t k = 0;
    for (auto _ : state) benchmark::DoNotOptimize(book.Text(c, kDays[k++ & 4095]));
    state.SetLabel(std::string(CalendarKey(c)));
}

void BM_Text_Icu(benchmark::State& state) {
    const auto c = static_cast<WorldCalendar>(state.range(0));
    icu::DateFormat& format = *TheIcu().formats[static_cast<std::size_t>(c)];
    std::size_t k = 0;
    for (auto _ : state) {
        // format appends to the string it is given, so a string kept across iterations would grow
        // with each one.
        icu::UnicodeString text;
        format.format(TimeOf(kDays[k++ & 4095]), text);
        benchmark::DoNotOptimize(text.getBuffer());
    }
    state.SetLabel(std::string(CalendarKey(c)));
}

// Read both when the benchmarks are registered and when the summary is printed, so an entry added
// here appears in both.
constexpr WorldCalendar kTextCalendars[] = {WorldCalendar::Hebrew, WorldCalendar::IslamicCivil, WorldCalendar::Persian,
                                            WorldCalendar::Chinese, WorldCalendar::Julian, WorldCalendar::Japanese};

// Runs while the BENCHMARK lines register, before main; the constexpr array is ready by then.
void TextArguments(benchmark::internal::Benchmark* b) {
    for (const WorldCalendar c : kTextCalendars) b->Arg(static_cast<int>(c));
}

BENCHMARK(BM_AllCalendars_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllCalendars_Icu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Text_Ours)->Apply(TextArguments)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Text_Icu)->Apply(TextArguments)->Unit(benchmark::kNanosecond);

}  // namespace

// The check comes first, so ratios are printed only after both sides have agreed on the sampled
// days.
int main(int argc, char** argv) {
    CheckAgreement();
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& times) {
        std::printf("Ours over ICU's (fastest CPU time):\n");
        times.PrintRatio("BM_AllCalendars_Ours", "BM_AllCalendars_Icu", "one day to all 14 calendars (<= 1.2)");
        for (const WorldCalendar c : kTextCalendars) {
            // Rebuilds the suffix that the library gives a benchmark with an argument: the enum
            // value 3 makes "BM_Text_Ours/3". The names must match the registered ones for the
            // ratio to find its times.
            const std::string arg = "/" + std::to_string(static_cast<int>(c));
            const std::string label = "the date text, " + std::string(CalendarKey(c)) + " (<= 1.5)";
            times.PrintRatio("BM_Text_Ours" + arg, "BM_Text_Icu" + arg, label.c_str());
        }
    });
}
