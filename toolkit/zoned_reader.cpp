/*
 * Splits a zone or offset off the end of a text and leaves the rest to ReadDate. Z and numeric
 * offsets are tried first, then the whole text as a date, and only when that fails are the last
 * words offered to zoneOf. The order matters: a text that reads whole as a date never reaches the
 * zone lookup.
 */
#include "toolkit/zoned_reader.h"
#include "datetime/utf8.h"

#include <vector>

namespace quillory {
namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Whether the text ends in a time: digits, ":" and two digits, with seconds and a fraction.
bool endsInTime(std::u16string_view text) {
    std::size_t end = text.size();
    while (end > 0 && (isDigit(text[end - 1]) || text[end - 1] == u'.' || text[end - 1] == u':')) --end;
    // Only the shape is checked: "16 May 14:00" passes, while "2026" has no colon and "14:" ends
    // in none of the digits.
    const std::u16string_view tail = text.substr(end);
    return tail.find(u':') != std::u16string_view::npos && isDigit(tail.back());
}

// An offset at the end of the text: [+-]hh[[:]mm]; its length and seconds east.
std::optional<std::pair<std::size_t, std::int32_t>> trailingOffset(std::u16string_view text) {
    std::size_t sign = text.find_last_of(u"+-");
    if (sign == std::u16string_view::npos) return std::nullopt;
    const std::u16string_view digits = text.substr(sign + 1);
    int h = 0, m = 0;
    auto two = [&](std::size_t at) { return (digits[at] - u'0') * 10 + (digits[at + 1] - u'0'); };
    for (const char16_t c : digits)
        if (!isDigit(c) && c != u':') return std::nullopt;
    if (digits.size() == 2 && isDigit(digits[0]) && isDigit(digits[1])) {
        h = two(0);
    } else if (digits.size() == 4 && digits.find(u':') == std::u16string_view::npos) {
        h = two(0), m = two(2);
    } else if (digits.size() == 5 && digits[2] == u':' && isDigit(digits[0]) && isDigit(digits[1]) &&
               isDigit(digits[3]) && isDigit(digits[4])) {
        h = two(0), m = two(3);
    } else {
        return std::nullopt;
    }
    if (h > 23 || m > 59) return std::nullopt;
    // A date's own hyphen gets this far: "2026-12-16" looks like the offset -16 until "2026-12"
    // proves not to end in a time.
    if (!endsInTime(trimmed(text.substr(0, sign)))) return std::nullopt;
    const std::int32_t seconds = (h * 3600 + m * 60) * (text[sign] == u'-' ? -1 : 1);
    // The length counts the sign, so the caller can cut the offset off whole: "+05:30" gives 6 and
    // 19800.
    return std::pair{text.size() - sign, seconds};
}

}  // namespace

ZonedDateReading ReadZonedDate(std::u16string_view text, const DateReaderContext& context, const ZoneOfWords& zoneOf) {
    text = trimmed(text);
    ZonedDateReading result;
    // Z or an offset right behind the time.
    if (text.size() > 1 && (text.back() == u'Z' || text.back() == u'z') && endsInTime(text.substr(0, text.size() - 1))) {
        result.reading = ReadDate(text.substr(0, text.size() - 1), context);
        result.zone = "UTC";
        return result;
    }
    if (const auto offset = trailingOffset(text)) {
        result.reading = ReadDate(text.substr(0, text.size() - offset->first), context);
        result.utcOffset = offset->second;
        return result;
    }
    try {
        result.reading = ReadDate(text, context);
        return result;
    } catch (const DateReadError&) {
        // The words at the end, up to three, as a zone.
        std::vector<std::size_t> starts;  // where each word starts
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!isBlank(text[i]) && (i == 0 || isBlank(text[i - 1]))) starts.push_back(i);
        // One word must remain for the date: "9:00 New York" tries at most two words, and a single
        // word tries none.
        const std::size_t most = starts.size() < 2 ? 0 : std::min<std::size_t>(3, starts.size() - 1);
        for (std::size_t words = most; words >= 1; --words) {
            const std::size_t at = starts[starts.size() - words];
            const std::u16string_view tail = text.substr(at);
            const std::u16string_view rest = trimmed(text.substr(0, at));
            const std::optional<std::string> zone = zoneOf(ToUtf8(tail), true);
            if (!zone) continue;
            // Once a zone is found, a failure to read the rest leaves the function; no shorter
            // tail is tried.
            result.reading = ReadDate(rest, context);
            result.zone = *zone;
            return result;
        }
        // A date and an unknown word: the word is the fault.
        if (starts.size() >= 2) {
            const std::size_t at = starts.back();
            bool restReads = true;
            try {
                ReadDate(trimmed(text.substr(0, at)), context);
            } catch (const DateReadError&) {
                restReads = false;
            }
            // Called for the error it raises, which names the unknown word; if it returns instead,
            // its result is dropped and the first error follows.
            if (restReads) zoneOf(ToUtf8(text.substr(at)), false);
        }
        // The inner handler has ended by now, so this rethrows the error from reading the whole
        // text.
        throw;
    }
}

}  // namespace quillory
