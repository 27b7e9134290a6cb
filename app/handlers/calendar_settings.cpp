#include "app/handlers/calendar_settings.h"

#include <optional>

#include "app/window/settings.h"

namespace quillory::app {

// Index 0 and the entry-less index 8 leave the first day to the locale; 1 to 7 are Monday to
// Sunday; any other index leaves both calendars alone.
void ceDayOfWeekChange(Form& form) {
    const int index = DayOfWeekIndex(form);
    std::optional<Qt::DayOfWeek> first;
    if (index >= 1 && index <= 7) {
        first = static_cast<Qt::DayOfWeek>(index);
    } else if (index != 0 && index != 8) {
        return;
    }
    form.Calendar1->setFirstDayOfWeek(first);
    form.Calendar2->setFirstDayOfWeek(first);
}

void cbweekNumbersChange(Form& form) {
    const bool shown = form.cbweekNumbers->isChecked();
    form.Calendar1->setWeekNumbersShown(shown);
    form.Calendar2->setWeekNumbersShown(shown);
}

}  // namespace quillory::app
