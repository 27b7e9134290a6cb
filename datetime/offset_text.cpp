/*
 * Splits an offset into sign and magnitude, then writes the magnitude's hours, minutes and, for
 * the span form, seconds as two-digit fields.
 */
#include "datetime/offset_text.h"

namespace quillory {
namespace {

// n in [0, 99]: zone offsets stay within a day, so their hours do too.
std::u16string twoDigits(std::int64_t n) {
    return {static_cast<char16_t>(u'0' + n / 10 % 10), static_cast<char16_t>(u'0' + n % 10)};
}

}  // namespace

std::u16string AbbreviationText(std::int64_t offsetSeconds) {
    if (offsetSeconds == 0) return u"GMT";
    // Dividing the magnitude keeps the minus sign out of the digits: -19800 becomes 19800, so 5
    // hours and 1800 / 60 = 30 minutes, giving GMT-05:30.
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

}  // namespace quillory
