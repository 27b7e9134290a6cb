#pragma once
// The date reader (date_reader.h) with a zone after the time:
//   2026-12-16 09:00 America/New_York   an IANA name (or a link: US/Eastern)
//   9:00 Tokyo, 9:00 New York           a city, a country or an abbreviation the zone search
//                                       finds as one zone (up to three words)
//   2026-12-16 14:00 UTC, 14:00 GMT     universal time
//   2026-12-16T14:00:00Z                Z right after the time
//   2026-12-16T14:00+05:30, 14:00 -0800 an offset: +hh:mm, +hhmm or +hh (after the time, with or
//                                       without a blank)
// The zone ends the text. A text the date reader reads whole has no zone ("9:00 pm", "3 days
// ago" stay as they were); otherwise its last words are tried as a zone, the longest first, and
// the rest is read as the date.
//
// Raises what ReadDate raises for the rest, and what the resolver raises for the last word when
// the words before it read as a date but it names no zone (so that "9:00 Tokyp" says which zone
// is unknown rather than where the date went wrong).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/date_reader.h"

namespace quillory {

struct ZonedDateReading {
    DateReading reading;              // the wall-clock time, in the zone when there is one
    std::string zone;                 // the zone's name, "" for none or an offset
    std::optional<std::int32_t> utcOffset;  // an offset, seconds east (Z and UTC: a zone "UTC")
};

// The zone of some words: when `strict`, none unless they name one zone plainly (a name, a
// link, a whole city, country or abbreviation); otherwise the zone or a raised error that says
// why not.
using ZoneOfWords = std::function<std::optional<std::string>(std::string_view words, bool strict)>;

ZonedDateReading ReadZonedDate(std::u16string_view text, const DateReaderContext& context, const ZoneOfWords& zoneOf);

}  // namespace quillory
