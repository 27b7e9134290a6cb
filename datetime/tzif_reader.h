#pragma once
// Reads the rules of a zone from a TZif file (RFC 8536, versions 1 to 4, as zic writes them
// under /usr/share/zoneinfo).
//
// The 64-bit section is read when the file has one (version 2 on), otherwise the 32-bit one;
// the footer's POSIX rule, when there is one that reads, governs from the last transition on.
// Files with leap seconds (the right/ zones) count their transitions with them; these are
// brought back to seconds without leap seconds. Higher versions than 4 read as version 4.
//
// Refused (no rules): a file that does not start with "TZif", is cut short, has no type, a type
// or abbreviation index out of range, a daylight flag other than 0 or 1, an offset of 26 hours
// or more either way (RFC 8536 keeps them between -25 and +26 hours) or transitions that do not
// ascend; a file larger than kMaxTzifBytes. Nothing raises.

#include <cstddef>
#include <optional>
#include <string_view>

#include "datetime/zone_rules.h"

namespace quillory {

// The largest file read: the largest zone of the database is a few KB; a huge file named by TZ
// would otherwise be read whole into memory.
inline constexpr std::size_t kMaxTzifBytes = 1 << 20;

// Whether bytes start like a TZif file.
bool LooksLikeTzif(std::string_view bytes);

std::optional<ZoneRules> ReadTzif(std::string_view bytes);

}  // namespace quillory
