// ParseShortDate with arbitrary texts under several locale records.
//
// Checked besides the sanitizers: it raises nothing but ConversionError; what it reads is a
// midnight from 1 January 0001 to 31 December 9999; and a date rendered by the record's own
// short pattern reads back as itself (for two-digit years, within the century window).

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/short_date.h"
#include "datetime/errors.h"
#include "fuzz/fuzz_input.h"

namespace {

using namespace quillory;

TFormatSettings Record(std::u16string pattern, char16_t separator) {
    TFormatSettings fs;
    fs.ShortDateFormat = std::move(pattern);
    fs.DateSeparator = separator;
    return fs;
}

// Month-day-year, day-month-year and year-month-day orders, with an absent separator, an era
// name first, a day name after, era years and a fuzzed pattern.
const std::vector<TFormatSettings>& Records() {
    static const std::vector<TFormatSettings> records = {
        Record(u"m/d/yy", u'/'),           // en-US
        Record(u"dd/mm/yyyy", u'.'),       // de-DE
        Record(u"yyyy/mm/dd", u'/'),       // ja-JP
        Record(u"yyyy/mm/dd", u'\0'),      // no separator at all
        Record(u"dd/mm/yyyy", u'\0'),
        Record(u"ggg yyyy/mm/dd", u'-'),   // the era name first
        Record(u"dd/mm/yyyy ddd", u' '),   // a day name after, and the blank as separator
        Record(u"ee/mm/dd", u'/'),         // era years
    };
    return records;
}

constexpr int kThisYear = 2013;

bool WithinWindow(const TFormatSettings& fs, int year) {
    const int pivot = kThisYear - fs.TwoDigitYearCenturyWindow;
    return year >= pivot && year < pivot + 100;
}

bool FourDigitYears(const TFormatSettings& fs) { return fs.ShortDateFormat.find(u"yyyy") != std::u16string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    SetClockSource([] { return LocalClockReading{kThisYear, 12, 23, 13, 5, 9, 0}; });
    FuzzedDataProvider in(data, size);
    const auto& records = Records();
    const size_t pick = in.ConsumeIntegralInRange<size_t>(0, records.size());
    TFormatSettings fs;
    if (pick < records.size()) {
        fs = records[pick];
    } else {
        fs.DateSeparator = in.ConsumeIntegral<char16_t>();
        fs.ShortDateFormat = fuzz::Text(in, 32);
        fs.TwoDigitYearCenturyWindow = in.ConsumeIntegral<unsigned short>();
    }
    const std::u16string text = fuzz::Text(in, 256);

    DateTime date;
    try {
        date = ParseShortDate(fs, text);
    } catch (const ConversionError&) {
        return 0;
    }
    if (date != static_cast<double>(static_cast<std::int64_t>(date))) std::abort();  // not a midnight
    const int year = YearPart(date);
    if (year < 1 || year > 9999) std::abort();

    if (pick < records.size() && fs.DateSeparator != u'\0' && (FourDigitYears(fs) || WithinWindow(fs, year)) &&
        fs.ShortDateFormat != u"ee/mm/dd") {
        if (ParseShortDate(fs, ShortDateText(fs, date)) != date) std::abort();
    }
    return 0;
}
