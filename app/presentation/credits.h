#pragma once
// The about panel's credits: what the program is built with that others made and under which
// licence, shown by "Credits" beside the panel's links. The holidays of the world come from the
// npm package date-holidays under CC BY-SA 3.0, which asks for its attribution and the sources
// of each country to be shown: data/holidays/LICENSE, built in as a resource, whole.

#include <QString>

#include "app/window/form.h"

namespace quillory::app {

// The text the credits show.
QString CreditsText();

// The button "Credits": a window with the text, closed by its button.
void btnCreditsClick(Form& form);

}  // namespace quillory::app
