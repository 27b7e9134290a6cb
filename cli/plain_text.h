#pragma once
// Small text routines of the command line on UTF-8 arguments, in the forms the command line has
// always read them: white space as the settings file's (services/unicode_text.h), lists split at
// a character, whole numbers in ASCII digits.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory::cli {

// Without white space at either end.
std::string Trimmed(std::string_view text);

// The parts between the separators; without the empty ones when skipEmpty.
std::vector<std::string> Split(std::string_view text, char separator, bool skipEmpty);

// A whole number that fits an int: optional blanks around, an optional sign and digits; none
// for any other text.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace quillory::cli
