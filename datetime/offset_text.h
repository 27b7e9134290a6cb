#pragma once
// The two texts of a zone's offset from universal time (seconds east of Greenwich, within a day):
//   AbbreviationText  "GMT", or "GMT" with the sign, two-digit hours and ":mm" when the minutes
//                     are not 0; leftover seconds are dropped: GMT+10, GMT-05, GMT+05:30.
//   OffsetSpanText    the offset as a time span with a fixed colon (not the locale's time
//                     separator): 10:00:00, 05:30:00, -05:00:00, 00:00:00.

#include <cstdint>
#include <string>

namespace quillory {

std::u16string AbbreviationText(std::int64_t offsetSeconds);
std::u16string OffsetSpanText(std::int64_t offsetSeconds);

}  // namespace quillory
