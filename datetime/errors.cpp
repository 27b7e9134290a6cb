/*
 * Converts each error's text to UTF-8 once, at construction, so what() can return a stored pointer
 * without throwing.
 */
#include "datetime/errors.h"

#include "datetime/utf8.h"

namespace quillory {

// Reads message_, not the moved-from parameter; this relies on message_ being declared before
// utf8_.
DateError::DateError(std::u16string message) : message_(std::move(message)), utf8_(ToUtf8(message_)) {}

std::u16string FormatMessage(std::u16string_view pattern, std::u16string_view argument) {
    std::u16string out(pattern);
    // Without a "%s" the argument is dropped; a "%s" inside the argument stays as it is.
    if (auto at = out.find(u"%s"); at != std::u16string::npos) out.replace(at, 2, argument);
    return out;
}

}  // namespace quillory
