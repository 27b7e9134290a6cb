#pragma once
// The user's locale, read through QLocale, as the toolkit's locale record.
//
// The locale's own short and long date patterns are translated into the toolkit's pattern
// language (Qt's M is our m, Qt's m our n; Qt's quoted text stays quoted; literal letters are
// quoted so that they stay literal), and the date separator found in the short pattern is
// replaced by "/" in both. The two time patterns are built from the locale's clock flags
// (12-hour clock, leading zero, marker before or after the time) rather than taken over. Where
// the locale gives nothing the record keeps its defaults.

#include <QLocale>

#include <functional>

#include "datetime/format_settings.h"
#include "toolkit/working_week.h"

namespace quillory::services {

TFormatSettings FormatSettingsFromLocale(const QLocale& locale);

// The first day of the week of the user's locale.
Qt::DayOfWeek LocaleFirstDayOfWeek();

// The days the locale works on (QLocale::weekdays(): Monday to Friday in most, Sunday to Thursday
// where the weekend is Friday and Saturday).
WorkingWeek LocaleWorkingWeek(const QLocale& locale);
// ... of the user's locale.
WorkingWeek LocaleWorkingWeek();

// The window's locale record: the one record the process keeps, read by the window's controls
// and handlers (never by the command line, which passes its own). Set only by InstallUserLocale;
// the defaults before.
const TFormatSettings& WindowLocale();

// A record filled afresh, now, from the locale InstallUserLocale named (the defaults before),
// for what follows the locale of the moment rather than the window's.
TFormatSettings CurrentUserLocale();

// Fills the window's record from QLocale::system() (which follows LC_ALL, LC_TIME and LANG) and
// lets CurrentUserLocale read the same. Called once at start-up, before the window exists.
void InstallUserLocale();
// ... from a given locale, or a given record and source of fresh records (a null source gives
// the defaults): for tests that put the window in a locale of their own.
void InstallUserLocale(const QLocale& locale);
void InstallUserLocale(TFormatSettings window, std::function<TFormatSettings()> current);

}  // namespace quillory::services
