#pragma once
// Small text forms shared by the refresh passes: a field's new text, and the decimal text of a
// whole number (no leading zeros, no grouping, "-" when negative).

#include <QLineEdit>

#include <cstdint>
#include <string>
#include <string_view>

#include "services/text.h"

namespace quillory::views {

inline void SetText(QLineEdit* field, std::u16string_view text) { field->setText(services::qs(text)); }

inline std::u16string DecimalText(std::int64_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace quillory::views
