#pragma once
// Number texts, with the separators of a locale record.
//
// Every form first writes the magnitude with 18 significant digits (rounded to nearest) and then
// keeps only the first k of them, the next digit deciding, half away from zero:
//   FloatText    k = 15: plain notation from 0.0001 up to fifteen integer digits, else
//                "1.5E20" / "1E-5" (no "+", no leading zeros in the exponent); "0" for zero.
//   FixedText    k = at most 10 and at most the integer digits + decimals; exactly `decimals`
//                digits after DecimalSeparator (0..18, more count as 18). Above ten integer
//                digits the exponent notation, its exponent filled with zeros to `decimals`
//                digits when decimals is 1..4 ("3.155378112E11").
//   GroupedText  as FixedText, the integer digits grouped by three with ThousandSeparator.
// A value that rounds to zero has no sign. A separator holding the null character writes
// nothing. Non-finite values give "NAN", "INF" and "-INF". Nothing raises.

#include <string>

#include "datetime/format_settings.h"

namespace quillory {

std::u16string FloatText(const TFormatSettings& settings, double value);
std::u16string FixedText(const TFormatSettings& settings, double value, int decimals);
std::u16string GroupedText(const TFormatSettings& settings, double value, int decimals);

}  // namespace quillory
