// FormatDateValue and DatePattern with arbitrary patterns, values and locale records.
//
// Checked besides the sanitizers: a value the arithmetic can split renders without raising,
// and one it cannot split raises InvalidOperationError and nothing else; DatePattern writes
// FormatDateValue's text, in UTF-16 and in UTF-8 (ToUtf8's form), within buffers of exactly its
// BufferSize() and Utf8BufferSize(), and its first units into a shorter buffer; fields stepped to
// the next day render as the value a day later.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "datetime/date_fields.h"
#include "datetime/date_format.h"
#include "datetime/date_pattern.h"
#include "datetime/errors.h"
#include "fuzz/fuzz_input.h"
#include "datetime/utf8.h"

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

void Check(bool holds) {
    if (!holds) std::abort();
}

// Renders into a buffer of exactly `size` units, so that the sanitizer sees a write past it.
template <class Char, class RenderInto>
std::basic_string<Char> Rendered(size_t size, RenderInto render) {
    std::vector<Char> buffer(size);
    const size_t length = render(std::span<Char>(buffer));
    Check(length <= size);  // the buffer sizes hold every text
    return {buffer.data(), length};
}

void CheckDatePattern(FuzzedDataProvider& in, const TFormatSettings& fs, std::u16string_view pattern, DateTime value,
                      const std::u16string& text) {
    const DatePattern compiled(fs, pattern);
    const DateFields fields(value);
    Check(Rendered<char16_t>(compiled.BufferSize(), [&](auto out) { return compiled.Render(fields, out); }) == text);
    const std::string utf8 = ToUtf8(text);
    Check(Rendered<char>(compiled.Utf8BufferSize(), [&](auto out) { return compiled.RenderUtf8(fields, out); }) == utf8);

    // A shorter buffer: the first units, and the whole length.
    const size_t cut = in.ConsumeIntegralInRange<size_t>(0, text.size());
    std::vector<char16_t> part(cut);
    Check(compiled.Render(fields, part) == text.size());
    Check(std::u16string_view(part.data(), cut) == std::u16string_view(text).substr(0, cut));
    const size_t cutBytes = in.ConsumeIntegralInRange<size_t>(0, utf8.size());
    std::vector<char> bytes(cutBytes);
    Check(compiled.RenderUtf8(fields, bytes) == utf8.size());
    Check(std::string_view(bytes.data(), cutBytes) == std::string_view(utf8).substr(0, cutBytes));

    // The next day, within the years 1 to 9999, where a value keeps its millisecond exactly.
    if (value >= -693593.0 && value < 2958465.0) {
        DateFields next = fields;
        next.NextDay();
        const DateTime tomorrow = FromMillisecondCount(MillisecondCount(value) + kMsPerDay);
        Check(Rendered<char16_t>(compiled.BufferSize(), [&](auto out) { return compiled.Render(next, out); }) ==
              FormatDateValue(fs, pattern, tomorrow));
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
        const std::u16string text = FormatDateValue(fs, pattern, value);
        if (!splittable) std::abort();  // rendered a value that has no date
        CheckDatePattern(in, fs, pattern, value, text);
    } catch (const InvalidOperationError&) {
        if (splittable) std::abort();  // refused a value that has one
        try {
            DateFields{value};
            std::abort();  // the fields of a value that has no date
        } catch (const InvalidOperationError&) {
        }
    }
    return 0;
}
