/*
 * Switches the whole application between the platform's own look, Fusion's standard palette and a
 * dark palette built here. A change of cbTheme reaches ApplyTheme, which sets the style first and
 * then the window and tooltip palettes together. The platform's style name and tooltip palette are
 * remembered once, so that System can be restored after another theme.
 */
#include "app/presentation/theme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

#include <iterator>

#include "app/presentation/deferred_icons.h"

namespace quillory::app {
namespace {

const QString kFusion = QStringLiteral("Fusion");

// What the platform gave the program, before any theme was applied.
struct Platform {
    QString style;
    QPalette toolTips;
};

// The static is filled on the first call only, so that call must come before any style or tooltip
// palette is set; ApplyTheme therefore makes it its first step.
const Platform& PlatformLook() {
    static const Platform look{StyleName(QApplication::style()), QToolTip::palette()};
    return look;
}

// Does nothing when the style is already in use, ignoring case. If the factory doesn't know the
// name it returns null, and the current style stays.
void UseStyle(const QString& name) {
    if (StyleName(QApplication::style()).compare(name, Qt::CaseInsensitive) == 0) return;
    if (QStyle* style = QStyleFactory::create(name)) QApplication::setStyle(new DeferredIconStyle(style));
}

void UsePalette(const QPalette& palette, const QPalette& toolTips) {
    QApplication::setPalette(palette);
    QToolTip::setPalette(toolTips);
}

}  // namespace

// The match is exact, so "Dark" at index 2 gives Theme::Dark but "dark" gives System. The cast
// needs kThemeNames in the order of the enum.
Theme ThemeNamed(const QString& name) {
    for (std::size_t i = 0; i < std::size(kThemeNames); ++i) {
        if (name == QString::fromUtf16(kThemeNames[i])) return static_cast<Theme>(i);
    }
    return Theme::System;
}

QString ThemeName(Theme theme) { return QString::fromUtf16(kThemeNames[static_cast<int>(theme)]); }

// For DarkPalette the window's grey 53 is darker than the text's 240, so the result is true; equal
// lightness counts as not dark.
bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < palette.color(QPalette::WindowText).lightnessF();
}

// Fusion's colours on dark greys; each text colour reaches the readable contrast on the
// background it is drawn on, the dimmed (disabled) texts included.
QPalette DarkPalette() {
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor text(240, 240, 240);
    const QColor dimmed(154, 154, 154);
    QPalette p(QColor(60, 60, 60), window);  // button and window; Fusion's bevels follow
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, QColor(60, 60, 60));
        p.setColor(group, QPalette::WindowText, disabled ? dimmed : text);
        p.setColor(group, QPalette::Text, disabled ? dimmed : text);
        p.setColor(group, QPalette::ButtonText, disabled ? dimmed : text);
        p.setColor(group, QPalette::PlaceholderText, dimmed);
        p.setColor(group, QPalette::BrightText, QColor(255, 120, 120));
        p.setColor(group, QPalette::ToolTipBase, QColor(70, 70, 70));
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::Link, QColor(110, 170, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(190, 150, 255));
        p.setColor(group, QPalette::Highlight, disabled ? QColor(80, 80, 80) : QColor(32, 101, 176));
        p.setColor(group, QPalette::HighlightedText, disabled ? dimmed : Qt::white);
    }
    return p;
}

void ApplyTheme(Theme theme, services::ColorScheme desktop) {
    const Platform& platform = PlatformLook();
    switch (theme) {
        case Theme::System:
            UseStyle(platform.style);
            // The platform's look is put back before the test below, so that IsDark judges the
            // platform's palette and not one left by the previous theme.
            UsePalette(QPalette(), platform.toolTips);  // an empty palette follows the platform's
            if (desktop == services::ColorScheme::Dark && !IsDark(QApplication::palette())) {
                UseStyle(kFusion);
                UsePalette(DarkPalette(), DarkPalette());
            }
            break;
        case Theme::Light: {
            UseStyle(kFusion);
            // Read only after UseStyle, because the palette is asked of whichever style is
            // current.
            const QPalette light = QApplication::style()->standardPalette();
            UsePalette(light, light);
            break;
        }
        case Theme::Dark:
            UseStyle(kFusion);
            UsePalette(DarkPalette(), DarkPalette());
            break;
    }
}

void cbThemeChange(Form& form) {
    const int index = form.cbTheme->currentIndex();
    // The index is -1 while no entry is selected, which counts as System.
    ApplyTheme(index < 0 ? Theme::System : static_cast<Theme>(index), form.desktopScheme->scheme());
}

}  // namespace quillory::app
