// ReadDate with arbitrary texts under English, German, Japanese and fuzzed locale records, any
// clock reading and first day of the week, with and without a working-days function.
//
// Checked besides the sanitizers: it raises nothing but DateReadError, whose column lies within
// the text or just after it; what it reads lies in the years 1 to 9999, and is a midnight unless
// the reading says it has a time; under the fixed records it reads a short date as
// ParseShortDate does under the same clock (unless the first number has four digits, a year to
// the reader), and the value it read, written as an ISO date and time, reads back as itself.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/errors.h"
#include "datetime/short_date.h"
#include "fuzz/fuzz_input.h"
#include "tests/datetime/datetime_test_support.h"
#include "toolkit/date_reader.h"
#include "toolkit/date_reader_text.h"
#include "datetime/utf8.h"

namespace {

using namespace quillory;

using tests::English;

// Two holidays by name: "xmas" on 25 December of every year, "feast" on 1 January and 31 December
// of even years and on no day of odd ones, so that the reader's searches both find and miss.
std::size_t HolidayNameAt(std::u16string_view text, int& key) {
    for (const auto& [name, k] : {std::pair{std::u16string_view(u"xmas"), 0}, std::pair{std::u16string_view(u"feast"), 1}}) {
        if (text.substr(0, name.size()) != name) continue;
        key = k;
        return name.size();
    }
    return 0;
}

std::vector<std::int32_t> HolidayDaysIn(int key, int year) {
    if (key == 0) return {static_cast<std::int32_t>(ComposeDate(year, 12, 25))};
    if (year % 2 != 0) return {};
    return {static_cast<std::int32_t>(ComposeDate(year, 1, 1)), static_cast<std::int32_t>(ComposeDate(year, 12, 31))};
}

TFormatSettings German() {
    TFormatSettings fs;
    fs.DateSeparator = u'.';
    fs.ShortDateFormat = u"dd/mm/yy";
    fs.LongMonthNames = {u"",     u"Januar", u"Februar",   u"März",    u"April",    u"Mai",     u"Juni",
                         u"Juli", u"August", u"September", u"Oktober", u"November", u"Dezember"};
    fs.ShortMonthNames = {u"",     u"Jan.", u"Feb.",  u"März", u"Apr.", u"Mai", u"Juni",
                          u"Juli", u"Aug.", u"Sept.", u"Okt.", u"Nov.", u"Dez."};
    fs.LongDayNames = {u"", u"Sonntag", u"Montag", u"Dienstag", u"Mittwoch", u"Donnerstag", u"Freitag", u"Samstag"};
    fs.ShortDayNames = {u"", u"So.", u"Mo.", u"Di.", u"Mi.", u"Do.", u"Fr.", u"Sa."};
    return fs;
}

TFormatSettings Japanese() {
    TFormatSettings fs;
    fs.ShortDateFormat = u"yyyy/mm/dd";
    fs.TimeAMString = u"午前";
    fs.TimePMString = u"午後";
    for (int k = 1; k <= 12; ++k) {
        fs.LongMonthNames[k] = FromUtf8(std::to_string(k)) + u"月";
        fs.ShortMonthNames[k] = fs.LongMonthNames[k];
    }
    fs.LongDayNames = {u"", u"日曜日", u"月曜日", u"火曜日", u"水曜日", u"木曜日", u"金曜日", u"土曜日"};
    fs.ShortDayNames = {u"", u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
    return fs;
}

// Separators, the short date pattern, one month and one day name, the markers, the era name
// and the century window, all fuzzed.
TFormatSettings Fuzzed(FuzzedDataProvider& in) {
    TFormatSettings fs;
    fs.ShortDateFormat = fuzz::Text(in, 16);
    fs.LongMonthNames[in.ConsumeIntegralInRange(1, 12)] = fuzz::Text(in, 8);
    fs.ShortDayNames[in.ConsumeIntegralInRange(1, 7)] = fuzz::Text(in, 8);
    fs.TimeAMString = fuzz::Text(in, 4);
    fs.EraName = fuzz::Text(in, 4);
    fs.DateSeparator = in.ConsumeIntegral<char16_t>();
    fs.TimeSeparator = in.ConsumeIntegral<char16_t>();
    fs.TwoDigitYearCenturyWindow = in.ConsumeIntegral<unsigned short>();
    return fs;
}

constexpr std::int64_t kFirstCount = kMsPerDay;                 // 1 January 0001
constexpr std::int64_t kLastCount = 3'652'060 * kMsPerDay - 1;  // 31 December 9999, its last ms

// Monday to Friday: whole weeks at once, then day by day; results out of range are the
// reader's to refuse (or the arithmetic's to raise).
DateTime AddWeekdays(DateTime from, std::int64_t count) {
    const DayAndMillisecond start = DayAndMillisecondOf(from);
    const int step = count < 0 ? -1 : 1;
    std::int64_t left = count < 0 ? -count : count;
    std::int64_t day = start.dayNumber + step * (left / 5) * 7;
    left %= 5;
    while (left > 0) {
        day += step;
        if ((day - 1) % 7 < 5) --left;  // day number 1 was a Monday
    }
    return FromMillisecondCount(day * kMsPerDay + start.millisecond);
}

bool FirstNumberIsAYear(std::u16string_view text) {
    std::size_t k = 0;
    while (k < text.size() && reader_text::IsBlank(text[k])) ++k;
    std::size_t digits = 0;
    while (k + digits < text.size() && reader_text::IsDigit(text[k + digits])) ++digits;
    return digits >= 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::u16string text = fuzz::Text(in, 256);

    DateReaderContext context;
    const int record = in.ConsumeIntegralInRange(0, 3);
    context.settings = record == 0 ? English() : record == 1 ? German() : record == 2 ? Japanese() : Fuzzed(in);
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            static const DateTime wednesday = ComposeDateTime(2026, 12, 16, 9, 41, 30, 500);
            context.now = wednesday;
            break;
        }
        case 1:
            context.now = FromMillisecondCount(in.ConsumeIntegralInRange(kFirstCount, kLastCount));
            break;
        default:
            context.now = in.ConsumeFloatingPoint<double>();
            break;
    }
    context.firstDayOfWeek = in.ConsumeIntegralInRange(1, 7);
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 1:
            context.addWorkingDays = AddWeekdays;
            break;
        case 2:
            context.addWorkingDays = [](DateTime, std::int64_t) -> DateTime {
                throw ConversionError(u"No working days");
            };
            break;
        default:
            break;
    }

    if (in.ConsumeBool()) {
        context.holidayName = HolidayNameAt;
        context.holidayDays = HolidayDaysIn;
    }

    std::optional<DateReading> reading;
    try {
        reading = ReadDate(text, context);
    } catch (const DateReadError& e) {
        if (e.column() < 1 || e.column() > static_cast<int>(text.size()) + 1 || e.message().empty()) std::abort();
    } catch (...) {
        std::abort();
    }

    if (reading) {
        const std::int64_t count = MillisecondCount(reading->value);
        if (count < kFirstCount || count > kLastCount) std::abort();
        if (!reading->hasTime && count % kMsPerDay != 0) std::abort();
        // A fuzzed record's names may look like anything, digits included.
        if (record < 3) {
            const std::u16string iso =
                FormatDateValue(context.settings, u"yyyy-mm-dd hh':'nn':'ss.zzz", reading->value);
            if (ReadDate(iso, context).value != reading->value) std::abort();
        }
    }

    // The short date as ParseShortDate reads it, under a clock that reads the same day.
    if (record < 3 && !FirstNumberIsAYear(text)) {
        std::optional<DateTimeParts> now;
        try {
            now = SplitDateTime(context.now);
        } catch (const DateError&) {
        }
        if (now && now->year >= 1 && now->year <= 9999) {
            SetClockSource([now] {
                return LocalClockReading{now->year,   now->month,  now->day,        now->hour,
                                         now->minute, now->second, now->millisecond};
            });
            std::optional<DateTime> expected;
            try {
                expected = ParseShortDate(context.settings, text);
            } catch (const ConversionError&) {
            }
            SetClockSource(nullptr);
            if (expected && (!reading || reading->value != *expected)) std::abort();
        }
    }
    return 0;
}
