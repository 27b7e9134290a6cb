#include "cli/plain_text.h"

#include <charconv>
#include <limits>

#include "datetime/utf8.h"

namespace quillory::cli {

bool IsSpace(char16_t c) {
    if (c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0) return true;
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::string Trimmed(std::string_view text) {
    // ASCII at both ends, the common case, needs no decoding.
    const auto ascii = [](unsigned char c) { return c < 0x80; };
    if (text.empty() || (ascii(text.front()) && ascii(text.back()) && !IsSpace(text.front()) && !IsSpace(text.back()))) {
        return std::string(text);
    }
    const std::u16string wide = FromUtf8(text);
    std::size_t first = 0, end = wide.size();
    while (first < end && IsSpace(wide[first])) ++first;
    while (end > first && IsSpace(wide[end - 1])) --end;
    return ToUtf8(std::u16string_view(wide).substr(first, end - first));
}

std::vector<std::string> Split(std::string_view text, char separator, bool skipEmpty) {
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        const std::string_view part = text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
        if (!part.empty() || !skipEmpty) parts.emplace_back(part);
        if (next == std::string_view::npos) return parts;
        at = next + 1;
    }
}

std::optional<int> WholeNumber(std::string_view text) {
    const std::string trimmed = Trimmed(text);
    std::string_view digits = trimmed;
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace quillory::cli
