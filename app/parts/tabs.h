#pragma once
// One table of the window's tabs, in their order on the tab bar. Each row: the form member of
// the page and its object name, the caption on the tab, the builder that lays the page out
// (window_parts.h), the place of the fields it shows (which Copy all and Export facts copy
// while it is the current tab), and what showing it does beyond the fly-in.

#include <span>

#include "app/window/form.h"
#include "views/field.h"

namespace quillory::app {

struct TabRow {
    QWidget* Form::*page;
    const char16_t* name;
    const char16_t* caption;
    void (*build)(Form&);
    views::Place place;
    void (*shown)(Form&);  // nullptr: nothing
};

std::span<const TabRow> Tabs();

// The row of the tab the tab bar shows; nullptr while it shows none.
const TabRow* CurrentTab(const Form& form);

}  // namespace quillory::app
