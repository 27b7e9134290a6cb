/*
 * Keeps the display format in the entries of cbDateFormat itself, with no second copy here.
 */
#include "app/display_format.h"

#include "services/text.h"

namespace quillory::app {

std::u16string DisplayFormat(const Form& form) { return services::u16(form.cbDateFormat->currentText()); }

std::u16string CustomFormatText(const Form& form) {
    return services::u16(form.cbDateFormat->itemText(kCustomFormatIndex));
}

void SetCustomFormatText(Form& form, std::u16string_view pattern) {
    // When the custom entry is selected, DisplayFormat returns the new pattern from here on.
    form.cbDateFormat->setItemText(kCustomFormatIndex, services::qs(pattern));
}

}  // namespace quillory::app
