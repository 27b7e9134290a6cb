/*
 * Turns numbers and delimited text into short UTF-16 strings, and a year divided by 100 into a
 * century. The functions share no mutable state and can be called in any order; the numeral table
 * is constant. Input that has no answer gives an empty or unchanged string, not an error.
 */
#include "toolkit/text_helpers.h"

#include <array>
#include <cmath>
#include <string>

namespace quillory {
namespace {

struct RomanRow {
    int value;
    std::u16string_view symbol;
};

// Ascending; walked from the last row to the first.
constexpr std::array<RomanRow, 13> RomanTable = {{
    {1, u"I"}, {4, u"IV"}, {5, u"V"}, {9, u"IX"}, {10, u"X"}, {40, u"XL"}, {50, u"L"},
    {90, u"XC"}, {100, u"C"}, {400, u"CD"}, {500, u"D"}, {900, u"CM"}, {1000, u"M"},
}};

std::u16string decimal(std::int64_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string TextField(std::u16string_view text, char16_t delimiter, int index) {
    int field = 1;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != delimiter) continue;
        if (field == index) return std::u16string(text.substr(start, i - start));
        ++field;
        start = i + 1;
    }
    // The last field has no delimiter after it, so the loop cannot return it. For "a,b" and index
    // 2 the loop ends with field 2 and start 2, giving "b"; index 0 or 3 matches nothing.
    return field == index ? std::u16string(text.substr(start)) : std::u16string();
}

std::u16string OrdinalText(std::int64_t n) {
    std::u16string_view suffix = u"th";
    // English usage: 11th to 13th in every hundred, otherwise by the last digit.
    const std::int64_t lastTwo = n % 100;
    // Zero and negative numbers keep "th". 112 leaves 12 and keeps it too, while 121 leaves 21 and
    // goes on to its last digit, 1.
    if (n > 0 && (lastTwo < 11 || lastTwo > 13)) {
        switch (n % 10) {
            case 1: suffix = u"st"; break;
            case 2: suffix = u"nd"; break;
            case 3: suffix = u"rd"; break;
            default: break;
        }
    }
    return decimal(n) + std::u16string(suffix);
}

std::u16string RomanNumeral(std::int64_t n) {
    std::u16string out;
    // Taking the largest value first works because the subtractive pairs are rows of their own:
    // 1994 gives M, CM, XC, IV.
    for (auto row = RomanTable.rbegin(); row != RomanTable.rend(); ++row) {
        while (n >= row->value) {
            out += row->symbol;
            n -= row->value;
        }
    }
    return out;
}

std::int32_t CenturyOf(double x) {
    const double whole = std::trunc(x);
    // 2013 arrives as 20.13 and gives 21; 2000 arrives as exactly 20 and stays 20.
    return static_cast<std::int32_t>(whole) + (x - whole > 0 ? 1 : 0);
}

std::u16string PadLeft(std::u16string_view text, int width, char16_t fill) {
    // Signed, because an unsigned difference would wrap to a huge length when text is longer than
    // width.
    const std::int64_t shortfall = static_cast<std::int64_t>(width) - static_cast<std::int64_t>(text.size());
    if (shortfall <= 0) return std::u16string(text);
    return std::u16string(static_cast<size_t>(shortfall), fill) + std::u16string(text);
}

}  // namespace quillory
