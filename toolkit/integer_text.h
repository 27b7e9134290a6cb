#pragma once
// Reading a whole number from a text, such as the year box's text.
//
// Accepted: optional leading blanks, an optional "+" or "-", then decimal digits, or "$" or
// "0x" / "0X" followed by hexadecimal digits; nothing after the digits. The signed value must
// fit in 32 bits. Anything else raises ConversionError "''%s'' is not a valid integer value"
// with the text in place of %s.

#include <cstdint>
#include <string_view>

namespace quillory {

std::int32_t IntegerValue(std::u16string_view text);

}  // namespace quillory
