#pragma once
// The locales' facts without Qt: what the command line takes from QLocale, from a table that a
// host program writes at build time from Qt's own data (services/locale_table_generator.cpp,
// through FormatSettingsFromLocale), so that a run needs neither Qt nor ICU.
//
// Model: a locale is one of Qt's (its CLDR data, 600-odd locales). A name finds it as
// QLocale(name) does: "language[_script][_territory][.codeset][@modifier]", "_" or "-" between
// the parts, the language's case folded, Qt's likely subtags and fallbacks; "C", "POSIX", an
// empty name and anything Qt cannot read give the C locale. The process's locale is found as
// QLocale::system() finds it on Unix: the dates and times follow LC_ALL, else LC_TIME, else LANG;
// the separators of numbers LC_ALL, else LC_NUMERIC, else LANG; the rest (the name, the language,
// the working week, whether it is C) LC_ALL, else LC_MESSAGES, else LANG, where the first entry of
// LANGUAGE replaces a name it contradicts (unless that name is empty, C or POSIX).
//
// Use: `LocaleFacts facts = SystemLocaleFacts();` or `LocaleFactsNamed("de_DE")` (for --locale),
// then facts.record, facts.firstDayOfWeek, ... as the fields below say. Nothing here raises; a
// call builds its record afresh (some 40 short strings) from constant data, in microseconds.
//
// Exactness: tests/services/locale_table_test.cpp compares every field with QLocale for every
// locale Qt knows, a table of hard names and environments run in child processes.

#include <functional>
#include <string>
#include <string_view>

#include "datetime/format_settings.h"
#include "toolkit/working_week.h"

namespace quillory::services {

struct LocaleFacts {
    // FormatSettingsFromLocale(locale): the defaults for the C locale.
    TFormatSettings record;
    // locale.firstDayOfWeek(): 1 = Monday .. 7 = Sunday (Qt::DayOfWeek's numbers).
    int firstDayOfWeek = 1;
    // LocaleWorkingWeek(locale).
    WorkingWeek workingWeek;
    // locale.name(): "de_DE", "sr_RS", "C".
    std::string name;
    // QLocale::languageToCode(locale.language()): "de", "haw", "C".
    std::string languageCode;
    // QLocale::territoryToCode(locale.territory()): "DE", "419"; empty for none (the C locale).
    std::string territoryCode;
    // locale.language() == QLocale::C.
    bool isC = true;
};

// As QLocale(QString::fromUtf8(name)).
LocaleFacts LocaleFactsNamed(std::string_view name);

// As QLocale::system() (and QLocale(), the default locale of a program that sets none) in a
// process with this environment; `variable` returns a variable's value, or null when unset.
LocaleFacts SystemLocaleFacts(const std::function<const char*(const char*)>& variable);
// ... in this process (std::getenv).
LocaleFacts SystemLocaleFacts();

// The index of the locale a name finds, in the table's order (Qt's): 0 is the C locale. For tests
// that compare the matching alone.
int LocaleIndexNamed(std::string_view name);
// The number of locales in the table.
int LocaleCount();

}  // namespace quillory::services
