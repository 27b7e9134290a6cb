/*
 * Reads a signed 32-bit integer, decimal or hexadecimal, in one pass from left to right: blanks,
 * sign, prefix, digits. Each failure raises the same error, quoting the whole text.
 */
#include "toolkit/integer_text.h"

#include "datetime/errors.h"

namespace quillory {
namespace {

int digitValue(char16_t c, int base) {
    // 99 lies above both bases, so a character that is no digit ends as -1 through the same
    // comparison that refuses "a" in base 10.
    int value = 99;
    if (c >= u'0' && c <= u'9') value = c - u'0';
    else if (c >= u'a' && c <= u'f') value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
    return value < base ? value : -1;
}

}  // namespace

std::int32_t IntegerValue(std::u16string_view text) {
    auto fail = [text]() -> std::int32_t {
        throw ConversionError(FormatMessage(u"''%s'' is not a valid integer value", text));
    };
    size_t at = 0;
    while (at < text.size() && text[at] == u' ') ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) negative = text[at++] == u'-';
    int base = 10;
    if (at < text.size() && text[at] == u'$') {
        base = 16;
        ++at;
    } else if (text.size() - at >= 2 && text[at] == u'0' && (text[at + 1] == u'x' || text[at + 1] == u'X')) {
        base = 16;
        at += 2;
    }
    // Catches an empty text and a sign or prefix with no digits after it.
    if (at == text.size()) return fail();
    // The magnitude may reach 2^31 for a negative number; beyond that the text is refused
    // before the accumulator could overflow.
    const std::int64_t limit = negative ? 2'147'483'648LL : 2'147'483'647LL;
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at], base);
        if (digit < 0) return fail();
        magnitude = magnitude * base + digit;
        // Hexadecimal gets no wrap-around: "$FFFFFFFF" is refused, not read as -1, while
        // "-$80000000" gives the lowest value.
        if (magnitude > limit) return fail();
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace quillory
