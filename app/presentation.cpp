#include "app/presentation.h"

#include <cmath>

#include "app/about_panel.h"
#include "app/fly_in.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "services/shell.h"
#include "services/text.h"
#include "views/calculations.h"
#include "views/display_format.h"
#include "views/year_refresh.h"

namespace quillory::app {
namespace {

// The maker's addresses, handed to the desktop by the two link buttons.
constexpr std::u16string_view kHomePage = u"https://quillory.example.com/";
constexpr std::u16string_view kMailAddress = u"brindlewick@example.com";

// The "Range Calcs" date boxes whose year reads 0 take the main calendar's date.
void PrefillRangeDates(views::Form& form) {
    const DateParts date = SplitDate(form.Calendar1->value());
    if (form.sbStartYr->value() == 0) {
        form.sbStartYr->setValue(date.year);
        form.sbStartMth->setValue(date.month);
        form.sbStartDay->setValue(date.day);
    }
    if (form.sbEndYr->value() == 0) {
        form.sbEndYr->setValue(date.year);
        form.sbEndMth->setValue(date.month);
        form.sbEndDay->setValue(date.day);
    }
}

}  // namespace

void cbDateFormatChange(views::Form& form) { views::spYearChange(form); }

void ceCustomFormatChange(views::Form& form) {
    views::SetCustomFormatText(form, services::u16(form.ceCustomFormat->text()));
    form.cbDateFormat->update();
    cbDateFormatChange(form);
}

void ceCustomFormatKeyUp(views::Form& form) {
    const std::u16string pattern = services::u16(form.ceCustomFormat->text());
    form.edCustomFormat->setText(services::qs(FormatDateValue(pattern, form.Calendar1->value())));
}

void ScaleTrackChange(views::Form& form) {
    const double scale = form.ScaleTrack->value();
    form.ControlRootItem->setScale(scale);
    form.TextScale->setText(QString::number(std::lround(scale * 100)) + QLatin1Char('%'));
}

void TabControl1Change(views::Form& form) {
    if (form.cbAnimate->isChecked()) Anim3DClick(form);
    const QString caption = form.TabControl1->tabText(form.TabControl1->currentIndex());
    if (caption == QStringLiteral("Range Calcs")) {
        PrefillRangeDates(form);
    } else if (caption == QStringLiteral("Calculations")) {
        views::sbSubAddChange(form);
    }
}

void Anim3DClick(views::Form& form) { RunFlyIn(*form.ScaleRoot, *form.ControlRootItem); }

void Button2Click(views::Form& /*form*/) { services::TMisc::Open(kHomePage); }

void Button3Click(views::Form& /*form*/) {
    services::TMisc::Open(u"mailto:" + std::u16string(kMailAddress) + u"?Subject=Quillory");
}

void Timer1Timer(views::Form& form) {
    const std::u16string text =
        u" Date: " + ShortDateText(TodayValue()) + u"        Time: " + LongTimeText(TimeNowValue());
    form.lblDateTime->setText(services::qs(text));
}

void SwitchAboutAnimations(views::Form& form, bool on) {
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
