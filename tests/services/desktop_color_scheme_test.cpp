// The desktop's colour scheme as GTK_THEME and the freedesktop portal write it.
#include "services/desktop_color_scheme.h"

#include <gtest/gtest.h>

using namespace quillory::services;

TEST(DesktopColorScheme, GtkThemeSaysDarkOnlyByItsSuffix) {
    const struct {
        const char* value;
        ColorScheme scheme;
    } cases[] = {
        {"Adwaita:dark", ColorScheme::Dark}, {"Adwaita:DARK", ColorScheme::Dark},
        {"Adwaita", ColorScheme::Unknown},   {"Adwaita-dark", ColorScheme::Unknown},  // a theme's name, no variant
        {"", ColorScheme::Unknown},          {":dark", ColorScheme::Dark},
    };
    for (const auto& c : cases) EXPECT_EQ(SchemeOfGtkTheme(QString::fromLatin1(c.value)), c.scheme) << c.value;
}

TEST(DesktopColorScheme, PortalValues) {
    EXPECT_EQ(SchemeOfPortalValue(0), ColorScheme::Unknown);  // no preference
    EXPECT_EQ(SchemeOfPortalValue(1), ColorScheme::Dark);
    EXPECT_EQ(SchemeOfPortalValue(2), ColorScheme::Light);
    EXPECT_EQ(SchemeOfPortalValue(7), ColorScheme::Unknown);
}
