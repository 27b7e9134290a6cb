#pragma once
// The decimal text of a whole number, as the passes write counts: no leading zeros, no
// grouping, "-" when negative.

#include <cstdint>
#include <string>

namespace quillory::views {

inline std::u16string DecimalText(std::int64_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace quillory::views
