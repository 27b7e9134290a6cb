#pragma once
// The toolkit's UTF-16 texts to and from UTF-8, for the standard streams, files and messages.
// A lone surrogate becomes U+FFFD in UTF-8; a byte that begins no sequence (or a sequence cut
// off at the end) becomes U+FFFD in UTF-16.

#include <string>
#include <string_view>

namespace quillory {

std::string ToUtf8(std::u16string_view text);
// Appends the UTF-8 form of one code point (not a surrogate) to `out`.
void AppendUtf8(std::string& out, char32_t c);
std::u16string FromUtf8(std::string_view text);

}  // namespace quillory
