/*
 * Trims, splits and parses UTF-8 command-line text. Trimmed and Split return strings of their own,
 * so the results outlive the argument they came from. WholeNumber trims first and reports unusable
 * text as an empty optional, leaving the error message to its caller.
 */
#include "cli/plain_text.h"

#include <charconv>
#include <limits>

#include "services/unicode_text.h"

namespace quillory::cli {

std::string Trimmed(std::string_view text) {
    // ASCII at both ends, the common case, needs no decoding.
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // The empty test must come first, as front and back need at least one character. A byte of
    // 0x80 or more at either end may belong to a wider Unicode space, so such text takes the
    // decoding path.
    if (text.empty() || (ascii(text.front()) && ascii(text.back()) && !services::IsSpace(static_cast<unsigned char>(text.front())) &&
                         !services::IsSpace(static_cast<unsigned char>(text.back())))) {
        return std::string(text);
    }
    return services::EncodeUtf8(services::Trimmed(services::DecodeUtf8(text)));
}

// "a,,b" split at the comma gives "a", "" and "b", or just "a" and "b" with skipEmpty. An empty
// text gives one empty part, or none with skipEmpty.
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
    // std::from_chars accepts a minus sign itself, so without this check "+-5" would be read as
    // -5.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing must also end at the last character, which turns down "12a" as well as a number too
    // large for long long.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (negative) value = -value;
    // The wider type allows the sign to be applied before the range check: "-2147483648" is read
    // as 2147483648, which no 32-bit int holds, and fits once negated.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace quillory::cli
