#include "app/window/lifecycle.h"

#include <QSignalBlocker>

#include "app/handlers/calendar_settings.h"
#include "app/presentation/animate.h"
#include "app/presentation/theme.h"
#include "app/window/constrained_form.h"
#include "app/window/settings.h"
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

}  // namespace quillory::app
