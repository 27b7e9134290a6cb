#pragma once
// The locale records a pass reads. `shared` is the shared locale record: it renders every date
// and number text and reads the dates built from texts. `current` is filled from the user's
// locale at the start of the event; the passes take from it only what must follow a change of
// the user's locale at once: the short date pattern of edShortDate, and the order and separator
// in which day, month and year texts are joined into a date. A program that reads the locale
// once passes one record as both.

#include "datetime/format_settings.h"

namespace quillory::views {

struct Locale {
    const TFormatSettings& shared;
    const TFormatSettings& current;
};

}  // namespace quillory::views
