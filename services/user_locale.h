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

// Fills the shared locale record from QLocale::system() (which follows LC_ALL, LC_TIME and LANG)
// and registers the same source for private records. Called once at start-up, before the
// window exists.
void InstallUserLocale();

}  // namespace quillory::services
