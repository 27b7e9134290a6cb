#pragma once
// The settings file: seven values restored into the window at start-up and saved at exit, in
// section "Settings" of the INI file that services/settings_path.h locates.
//
//   Top, Left        the window's outer top-left corner (default: centred on the primary screen)
//   WeekNumbers      mark of cbweekNumbers (default off)
//   FirstDayOfWeek   index of ceDayofWeek (default 1, Monday)
//   DateFormat       index of cbDateFormat (default 3; an index without an entry gives 3)
//   Animate          mark of cbAnimate (default on)
//   CustomFormat     text of the custom entry of cbDateFormat (default "d/m/y")
//
// Section "Appearance" holds the theme (app/theme.h); sections of their own the working week
// and the holidays (app/work_calendar.h).
//
// A missing or unreadable key gives its default. When no directory can be made for the file
// both operations do nothing. SaveSettings writes all seven keys and replaces the file at once;
// when it cannot, the old file stays whole and IniFileError "Unable to write to <path>" is raised.

#include "app/form.h"

namespace quillory::app {

inline constexpr int kDefaultDateFormat = kDefaultFormatIndex;

void ReadSettings(Form& form);
void SaveSettings(Form& form);

// The default top-left corner of a window of that outer size on a screen of that size.
QPoint CentredPosition(QSize screen, QSize window);

// The first-day-of-week index: the selected entry of ceDayofWeek, or, while none is selected,
// the index restored from the file (a hand-edited file can hold one without an entry).
int DayOfWeekIndex(const Form& form);
void SetDayOfWeekIndex(Form& form, int index);

}  // namespace quillory::app
