#pragma once
// The window's settings: the record of services/settings.h, read at start-up (form.settings) and
// saved at exit, with the controls that show its keys bound to them here:
//
//   Top, Left        the window's outer top-left corner (default: centred on the primary screen)
//   WeekNumbers      mark of cbweekNumbers
//   FirstDayOfWeek   index of ceDayofWeek (an index without an entry is kept in the record)
//   DateFormat       index of cbDateFormat
//   Animate          mark of cbAnimate
//   CustomFormat     text of the custom entry of cbDateFormat
//   Theme            entry of cbTheme (app/presentation/theme.h)
//   WorkingDays      the seven boxes cbWorkMon .. cbWorkSun (default: the locale's week)
//   Holidays         no control: the record's rules are the ones the window counts with
//
// When no directory can be made for the file both operations do nothing. SaveSettings takes the
// controls' values into the record and replaces the file at once; when it cannot, the old file
// stays whole and IniFileError "Unable to write to <path>" is raised.

#include "app/window/form.h"

namespace quillory::app {

inline constexpr int kDefaultDateFormat = kDefaultFormatIndex;

void ReadSettings(Form& form);
void SaveSettings(Form& form);

// The default top-left corner of a window of that outer size on a screen of that size.
QPoint CentredPosition(QSize screen, QSize window);

// The first-day-of-week index: the selected entry of ceDayofWeek, or, while none is selected,
// the index of the record (a hand-edited file can hold one without an entry).
int DayOfWeekIndex(const Form& form);
void SetDayOfWeekIndex(Form& form, int index);

}  // namespace quillory::app
