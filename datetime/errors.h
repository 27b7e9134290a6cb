#pragma once
// The errors the date toolkit raises. Each carries the exact message text the window shows
// (UTF-16, like every text of the toolkit); what() gives the same text in UTF-8.

#include <exception>
#include <string>

namespace quillory {

class DateError : public std::exception {
public:
    explicit DateError(std::u16string message);
    const std::u16string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    std::u16string message_;
    std::string utf8_;
};

// A value that cannot be converted: invalid dates and times, bad integer or date texts.
class ConversionError : public DateError {
public:
    using DateError::DateError;
};

// A value outside what the arithmetic can represent ("Invalid floating point operation").
class InvalidOperationError : public DateError {
public:
    using DateError::DateError;
};

// Replaces the first "%s" of a message template by the argument.
std::u16string FormatMessage(std::u16string_view pattern, std::u16string_view argument);

}  // namespace quillory
