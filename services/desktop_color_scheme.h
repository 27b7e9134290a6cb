#pragma once
// The desktop's preference for light or dark colours, where the platform says it. Qt 6.4 has
// no colour scheme of its own (QStyleHints::colorScheme came with Qt 6.5), so it is read from:
//   1. GTK_THEME: a theme asked for this session; a name ending in ":dark" (Adwaita:dark) is a
//      dark one, any other says nothing;
//   2. the freedesktop portal (xdg-desktop-portal) on the session bus: the setting
//      "color-scheme" of "org.freedesktop.appearance", 1 for dark, 2 for light, 0 for no
//      preference; read once when the object is made (only when a portal already runs, and
//      waiting at most 200 ms for it), then followed through its SettingChanged signal.
// Without DBUS_SESSION_BUS_ADDRESS no bus is asked (none is started for it). A platform theme
// that hands Qt a dark palette needs none of this: the window sees it in the palette.

#include <QObject>
#include <QStringView>

class QDBusVariant;

namespace quillory::services {

enum class ColorScheme { Unknown, Light, Dark };

ColorScheme SchemeOfGtkTheme(QStringView gtkTheme);
ColorScheme SchemeOfPortalValue(unsigned value);

class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    explicit DesktopColorScheme(QObject* parent = nullptr);

    // GTK_THEME's when it says one, else the portal's.
    ColorScheme scheme() const;

Q_SIGNALS:
    // The portal's preference changed.
    void changed();

private Q_SLOTS:
    // QtDBus connects signals of the bus by their signature only: this cannot be a lambda.
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    ColorScheme gtk_ = ColorScheme::Unknown;
    ColorScheme portal_ = ColorScheme::Unknown;
};

}  // namespace quillory::services
