#pragma once
// The display format: the pattern text of the entry selected in cbDateFormat, read by each
// event that renders with it and handed to its passes. The custom entry (lbCustomFormat) is the
// list's last entry.

#include <string>
#include <string_view>

#include "app/window/form.h"

namespace quillory::app {

std::u16string DisplayFormat(const Form& form);

std::u16string CustomFormatText(const Form& form);
void SetCustomFormatText(Form& form, std::u16string_view pattern);

// Another entry picked: every date view renders with it.
void cbDateFormatChange(Form& form);
// Enter in ceCustomFormat: its pattern becomes the custom entry's text.
void ceCustomFormatChange(Form& form);
// A key released in ceCustomFormat: edCustomFormat previews its pattern with the main calendar's
// value.
void ceCustomFormatKeyUp(Form& form);

}  // namespace quillory::app
