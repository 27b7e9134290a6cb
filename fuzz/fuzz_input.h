#pragma once
// Reading fuzz input as the toolkit's texts and values.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

namespace quillory::fuzz {

// A UTF-16 text of up to `max` code units. Bytes stand for themselves (so that the fuzzer finds
// pattern letters and digits quickly), except 0xFF, which ends the text so that several can
// follow one another, and 0xFE, which takes the next two bytes as one code unit: every code
// unit is reachable, lone surrogates and the null character included.
inline std::u16string Text(FuzzedDataProvider& in, size_t max) {
    std::u16string text;
    while (text.size() < max && in.remaining_bytes() > 0) {
        std::uint8_t b = 0;
        in.ConsumeData(&b, 1);  // texts read from the front, in order; numbers come from the back
        if (b == 0xFF) break;
        if (b == 0xFE) {
            std::uint8_t unit[2] = {0, 0};
            in.ConsumeData(unit, 2);
            text.push_back(static_cast<char16_t>(unit[0] << 8 | unit[1]));
        } else {
            text.push_back(b);
        }
    }
    return text;
}

}  // namespace quillory::fuzz
