/*
 * Keeps the custom date pattern as the text of an entry in cbDateFormat, so the refreshes read
 * preset and custom patterns alike from the selected entry.
 */
#include "app/handlers/display_format.h"

#include "app/handlers/handlers.h"
#include "datetime/date_format.h"
#include "services/text.h"
#include "services/user_locale.h"

namespace quillory::app {

std::u16string DisplayFormat(const Form& form) { return services::u16(form.cbDateFormat->currentText()); }

std::u16string CustomFormatText(const Form& form) {
    return services::u16(form.cbDateFormat->itemText(kCustomFormatIndex));
}

void SetCustomFormatText(Form& form, std::u16string_view pattern) {
    form.cbDateFormat->setItemText(kCustomFormatIndex, services::qs(pattern));
}

void cbDateFormatChange(Form& form) { spYearChange(form); }

void ceCustomFormatChange(Form& form) {
    // Stored before the refresh, which reads the pattern back through DisplayFormat.
    SetCustomFormatText(form, services::u16(form.ceCustomFormat->text()));
    form.cbDateFormat->update();
    cbDateFormatChange(form);
}

// FollowMainCalendar also runs this when the picked day moves, but only while edCustomFormat
// already holds text.
void ceCustomFormatKeyUp(Form& form) {
    const std::u16string pattern = services::u16(form.ceCustomFormat->text());
    form.edCustomFormat->setText(services::qs(FormatDateValue(services::WindowLocale(), pattern, form.Calendar1->value())));
}

}  // namespace quillory::app
