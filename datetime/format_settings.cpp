/*
 * Holds the shared record and the locale source in function-local statics, built on first use, so
 * static initialisers elsewhere can already reach them.
 */
#include "datetime/format_settings.h"

namespace quillory {
namespace {

TFormatSettings& shared() {
    static TFormatSettings record;
    return record;
}

std::function<TFormatSettings()>& source() {
    static std::function<TFormatSettings()> fill;
    return fill;
}

}  // namespace

const TFormatSettings& FormatSettings() { return shared(); }

void SetFormatSettings(TFormatSettings settings) { shared() = std::move(settings); }

// Calling an empty std::function would throw, hence the test.
TFormatSettings LocaleFormatSettings() { return source() ? source()() : TFormatSettings{}; }

void SetLocaleSource(std::function<TFormatSettings()> fill) { source() = std::move(fill); }

}  // namespace quillory
