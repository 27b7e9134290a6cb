#pragma once
// The keyboard's tab order in reading order: along a row from left to right; where an area is
// split into columns, each column from top to bottom before the column to its right.
//
// There are two chains, because the tab area is embedded in the window through a graphics
// view: the year panel, the tab area and the status bar form one; the tab bar followed by the
// controls of every tab, in tab order, form the other (the hidden tabs are skipped). The
// controls of each chain stand in the control table in that order.

#include "app/window/form.h"

namespace quillory::app {

void ApplyTabOrder(Form& f);

}  // namespace quillory::app
