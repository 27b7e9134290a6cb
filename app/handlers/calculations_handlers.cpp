// "Calculations": the weekday list, the offset, and the two-digit clock fields.
#include "app/handlers/display_format.h"
#include "app/handlers/handlers.h"
#include "app/handlers/working_days_handlers.h"
#include "app/window/window_sink.h"
#include "datetime/clock.h"
#include "services/text.h"
#include "services/user_locale.h"
#include "views/calculations.h"
#include "views/time_tab.h"

namespace quillory::app {

void btnFindClick(Form& form) {
    const std::u16string format = DisplayFormat(form);
    const std::u16string yearText = services::u16(form.spYear->text());
    WindowSink sink(form);
    views::WeekdayList({form.cbNum->currentIndex(), form.cbDay->currentIndex(), yearText, format, services::WindowLocale()},
                       sink);
}

void sbSubAddChange(Form& form) {
    const std::u16string format = DisplayFormat(form);
    const views::OffsetInputs in{
        NowValue(),
        form.Calendar2->value(),
        {form.sbsaYear->value(), form.sbsaMonth->value(), form.sbsaDay->value(), form.sbsaHour->value(),
         form.sbsaMinute->value(), form.sbsaSecond->value()},
        format,
        services::WindowLocale(),
    };
    WindowSink sink(form);
    views::Offset(in, sink);
    for (controls::NumberBox* box : {form.nbHour, form.nbMin, form.nbSec}) box->update();
}

void CalculationsTabShown(Form& form) {
    sbSubAddChange(form);
    sbAddWorkingDaysChange(form);
}

// Writing the padded text back raises the change once more; that run finds nothing to pad.
void nbChange(Form& /*form*/, controls::NumberBox& sender) {
    sender.setText(services::qs(views::TwoDigitText(services::u16(sender.text()))));
}

}  // namespace quillory::app
