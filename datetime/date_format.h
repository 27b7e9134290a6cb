#pragma once
// Date and time texts: rendering a value by a pattern.
//
// The pattern language, read left to right one token at a time. ASCII letters count in either
// case (nothing else is folded); a token is a run of one and the same character:
//   d dd        day of the month, at least 1 / 2 digits     ddd dddd  short / long day name
//   ddddd       the record's ShortDateFormat                 dddddd+   its LongDateFormat
//   m mm        month number                                 mmm mmmm+ short / long month name
//   y yy        year modulo 100, always two digits           yyy+      year, at least 4 digits
//   h n s       hour, minute, second (at most 2 digits)      z         millisecond (at most 3)
//   t tt+       ShortTimeFormat / LongTimeFormat             C         short date [+ " " + long time]
//   AM/PM A/P   copied from the pattern itself (first part before noon, last part after)
//   AMPM        TimeAMString / TimePMString                  AAAA AAA  long / short day name
//   g           the record's EraName                         e ee eee+ the era year (Gregorian: the year)
//   / :         DateSeparator / TimeSeparator (nothing when the separator is the null character)
//   '...' "..." copied without the quotes; an unclosed quote runs to the end of the pattern
// Anything else, surrogate pairs included, is copied as it stands. An m token right after an h
// (the last letter seen, quoted text and non-letters not counting) is minutes. An h token writes
// the 12-hour form when an AM/PM, A/P or AMPM token came before it, or when reading on from it
// reaches such a token before any h (and before any other a outside quotes). The tokens that
// render the record's own patterns do so one level deep only. An empty pattern renders as "C".
//
// FormatDateValue never fails on a pattern; splitting a value before 1 January 0001 raises
// InvalidOperationError. It renders by the pattern compiled (DatePattern, date_pattern.h, the one
// renderer of the language), keeping per thread the last eight patterns compiled and the fields
// of the last value split; a kept pattern serves a record only while the parts of it that the
// text takes are those it was compiled from. The first form returns a string of its own (one
// allocation for a text longer than the string's inline buffer); the others write into the
// caller's buffer, as strftime does, and once the pattern is kept allocate nothing (save the
// rare cases of date_pattern.h): the text (its UTF-16 units, or the UTF-8 bytes of the same
// text) at the start of `out`, its whole length returned. A buffer too
// small for it gets the first units of the text and nothing past its end, so that a length
// larger than the buffer says the text was cut; units after the text may be overwritten. For
// many values of one pattern, a DatePattern of the caller's saves the look-up as well.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "datetime/date_time.h"
#include "datetime/format_settings.h"

namespace quillory {

std::u16string FormatDateValue(const TFormatSettings& settings, std::u16string_view pattern, DateTime value);
size_t FormatDateValue(const TFormatSettings& settings, std::u16string_view pattern, DateTime value,
                       std::span<char16_t> out);
size_t FormatDateValueUtf8(const TFormatSettings& settings, std::u16string_view pattern, DateTime value,
                           std::span<char> out);

// The value by the record's ShortDateFormat / LongTimeFormat.
std::u16string ShortDateText(const TFormatSettings& settings, DateTime value);
std::u16string LongTimeText(const TFormatSettings& settings, DateTime value);

}  // namespace quillory
