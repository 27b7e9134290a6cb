#pragma once
// Small text and numeral helpers of the date views. Lengths and positions count UTF-16 code
// units; nothing here uses the locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace quillory {

// The index-th field (from 1) of text cut at every delimiter; empty when there is none.
std::u16string TextField(std::u16string_view text, char16_t delimiter, int index);

// n with its English ordinal suffix: 1st, 2nd, 3rd, 4th, 11th, 21st, 32nd, 111th, 113th.
std::u16string OrdinalText(std::int64_t n);

// n in Roman numerals, thousands as repeated "M"; empty for n <= 0.
std::u16string RomanNumeral(std::int64_t n);

// The smallest integer not below x, for x = year / 100: the century of that year.
std::int32_t CenturyOf(double x);

// text preceded by as many fill characters as it lacks to reach width.
std::u16string PadLeft(std::u16string_view text, int width, char16_t fill);

}  // namespace quillory
