#pragma once
// The display format: the pattern text of the entry selected in cbDateFormat, read by each
// event that renders with it and handed to its passes. The custom entry (lbCustomFormat) is the
// list's last entry.

#include <string>
#include <string_view>

#include "app/form.h"

namespace quillory::app {

std::u16string DisplayFormat(const Form& form);

std::u16string CustomFormatText(const Form& form);
void SetCustomFormatText(Form& form, std::u16string_view pattern);

}  // namespace quillory::app
