#pragma once
// The window's colours: "System" (as the desktop has them), "Light" or "Dark", chosen with
// cbTheme and kept in section "Appearance" of the settings file (key "Theme", the entry's
// name; written once it is not "System" or the file holds it, so that a file never touched by
// this choice stays as it was).
//
// Light and Dark use Qt's Fusion style, which draws with the palette it is given: Fusion's own
// light palette or a dark one. System keeps the style and palette that the platform gave the
// program at start, and follows them; only when the desktop prefers dark
// (services/desktop_color_scheme.h) while that palette is light does it take the dark one.
// Tooltips follow the same palette.

#include <QPalette>

#include "app/window/form.h"
#include "services/desktop_color_scheme.h"

namespace quillory::app {

enum class Theme { System, Light, Dark };  // the entries of cbTheme, in this order

inline constexpr const char16_t* kThemeNames[] = {u"System", u"Light", u"Dark"};

// An unknown name is "System".
Theme ThemeNamed(const QString& name);
QString ThemeName(Theme theme);

// Applies the theme to the whole program.
void ApplyTheme(Theme theme, services::ColorScheme desktop);
QPalette DarkPalette();
// Whether a palette draws light text on a dark window.
bool IsDark(const QPalette& palette);

// The change handler of cbTheme; also run when the desktop's preference changes.
void cbThemeChange(Form& form);

}  // namespace quillory::app
