#include "app/lifecycle.h"

#include <QSignalBlocker>

#include "app/constrained_form.h"
#include "app/presentation.h"
#include "app/settings.h"
#include "app/theme.h"
#include "datetime/clock.h"

namespace quillory::app {

void FormCreate(Form& form) {
    form.Form1->setWindowTitle(QStringLiteral("Quillory - Brindlewick"));
    {
        // Restored values run no handler: the steps below apply them.
        const QSignalBlocker b1(form.cbweekNumbers), b2(form.ceDayofWeek), b3(form.cbDateFormat),
            b4(form.cbAnimate), b5(form.cbTheme);
        ReadSettings(form);
    }
    cbThemeChange(form);  // the colours before anything is shown
    if (auto* window = qobject_cast<ConstrainedForm*>(form.Form1)) window->setOuterMinimumSize(QSize(600, 670));
    cbweekNumbersChange(form);
    ceDayOfWeekChange(form);
    form.ScaleTrack->setValue(1.0);
    // The box holds 1629 from the layout, so this is a change and runs the year refresh.
    form.spYear->setValue(YearPart(TodayValue()));
    cbAnimateChange(form);
}

void FormDestroy(Form& form) { SaveSettings(form); }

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

void cbAnimateChange(Form& form) { SwitchAboutAnimations(form, form.cbAnimate->isChecked()); }

}  // namespace quillory::app
