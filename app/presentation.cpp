#include "app/presentation.h"

#include <cmath>

#include "app/about_panel.h"
#include "app/display_format.h"
#include "app/fly_in.h"
#include "app/handlers.h"
#include "app/links.h"
#include "app/tabs.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "services/text.h"

namespace quillory::app {
void cbDateFormatChange(Form& form) { spYearChange(form); }

void ceCustomFormatChange(Form& form) {
    SetCustomFormatText(form, services::u16(form.ceCustomFormat->text()));
    form.cbDateFormat->update();
    cbDateFormatChange(form);
}

void ceCustomFormatKeyUp(Form& form) {
    const std::u16string pattern = services::u16(form.ceCustomFormat->text());
    form.edCustomFormat->setText(services::qs(FormatDateValue(pattern, form.Calendar1->value())));
}

void ScaleTrackChange(Form& form) {
    const double scale = form.ScaleTrack->value();
    form.ControlRootItem->setScale(scale);
    form.TextScale->setText(QString::number(std::lround(scale * 100)) + QLatin1Char('%'));
}

void TabControl1Change(Form& form) {
    if (form.cbAnimate->isChecked()) Anim3DClick(form);
    const TabRow* tab = CurrentTab(form);
    if (tab && tab->shown) tab->shown(form);
}

void Anim3DClick(Form& form) { RunFlyIn(*form.ScaleRoot, *form.ControlRootItem); }

void Button2Click(Form& form) { OpenHomePage(form); }

void Button3Click(Form& form) { OpenMailLink(form); }

// The date and the time are the locale's: each reads in its own direction (an Arabic date
// carries right-to-left marks) without reordering the words around them.
void Timer1Timer(Form& form) {
    form.lblDateTime->setParts({{QStringLiteral(" Date: ")},
                                {services::qs(ShortDateText(TodayValue())), true},
                                {QStringLiteral("        Time: ")},
                                {services::qs(LongTimeText(TimeNowValue())), true}});
}

void SwitchAboutAnimations(Form& form, bool on) {
    if (on) {
        // The text starts from the angle it stopped at (360 after a stop): it turns again.
        StartTurning(*form.FloatAnimation1, std::fmod(Turn(*form.T3D), 360.0));
        StartTurning(*form.FloatAnimation2, 0);
    } else {
        StopTurning(*form.FloatAnimation1, *form.T3D);
        StopTurning(*form.FloatAnimation2, *form.Image3D1);
    }
}

}  // namespace quillory::app
