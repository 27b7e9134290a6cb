// FormatDateValue with arbitrary patterns, values and locale records.
//
// Checked besides the sanitizers: a value the arithmetic can split renders without raising,
// and one it cannot split raises InvalidOperationError and nothing else.

#include <cstdint>
#include <cstdlib>

#include "datetime/date_format.h"
#include "datetime/errors.h"
#include "fuzz/fuzz_input.h"

namespace {

using namespace quillory;

// Values that reach every year often, plus raw doubles for the edges (NaN, huge, negative).
DateTime Value(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0:  // any instant from 1 January 0001 to 31 December 9999
            return FromMillisecondCount(in.ConsumeIntegralInRange<std::int64_t>(kMsPerDay, 3652059 * kMsPerDay + kMsPerDay - 1));
        case 1:
            return in.ConsumeFloatingPointInRange(-700000.0, 3000000.0);
        default:
            return in.ConsumeFloatingPoint<double>();
    }
}

bool Splittable(DateTime value) {
    try {
        MillisecondCount(value);
        return true;
    } catch (const InvalidOperationError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    TFormatSettings fs;
    const DateTime value = Value(in);
    // The record's own patterns and separators, which some tokens render, come from the input too.
    const auto fields = in.ConsumeIntegral<std::uint8_t>();
    if (fields & 1) fs.DateSeparator = in.ConsumeIntegral<char16_t>();
    if (fields & 2) fs.TimeSeparator = in.ConsumeIntegral<char16_t>();
    if (fields & 4) fs.ShortDateFormat = fuzz::Text(in, 64);
    if (fields & 8) fs.LongDateFormat = fuzz::Text(in, 64);
    if (fields & 16) fs.ShortTimeFormat = fuzz::Text(in, 64);
    if (fields & 32) fs.LongTimeFormat = fuzz::Text(in, 64);
    if (fields & 64) fs.TimeAMString = fuzz::Text(in, 16);
    if (fields & 128) fs.LongMonthNames[in.ConsumeIntegralInRange(1, 12)] = fuzz::Text(in, 300);
    const std::u16string pattern = fuzz::Text(in, 4096);

    const bool splittable = Splittable(value);
    try {
        FormatDateValue(fs, pattern, value);
        if (!splittable) std::abort();  // rendered a value that has no date
    } catch (const InvalidOperationError&) {
        if (splittable) std::abort();  // refused a value that has one
    }
    return 0;
}
