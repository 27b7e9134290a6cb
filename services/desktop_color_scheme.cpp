#include "services/desktop_color_scheme.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace quillory::services {
namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
constexpr int kReadTimeoutMs = 200;

// Read returns the value wrapped in one variant more than ReadOne does; take off every layer.
QVariant Unwrapped(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    return value;
}

ColorScheme SchemeOf(const QVariant& value) {
    bool ok = false;
    const unsigned number = Unwrapped(value).toUInt(&ok);
    return ok ? SchemeOfPortalValue(number) : ColorScheme::Unknown;
}

}  // namespace

ColorScheme SchemeOfGtkTheme(QStringView gtkTheme) {
    return gtkTheme.endsWith(u":dark", Qt::CaseInsensitive) ? ColorScheme::Dark : ColorScheme::Unknown;
}

ColorScheme SchemeOfPortalValue(unsigned value) {
    switch (value) {
        case 1: return ColorScheme::Dark;
        case 2: return ColorScheme::Light;
        default: return ColorScheme::Unknown;
    }
}

DesktopColorScheme::DesktopColorScheme(QObject* parent) : QObject(parent) {
    gtk_ = SchemeOfGtkTheme(qEnvironmentVariable("GTK_THEME"));
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // QtDBus finds the slot by its parameter types' names, which a type's metatype gives only once
    // registered: without this the connection fails until a D-Bus variant was seen elsewhere.
    qRegisterMetaType<QDBusVariant>();
    bus.connect(kPortal, kPortalPath, kSettings, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString,QString,QDBusVariant)));
    // Asking a portal that does not run would start one, which can take seconds.
    const QDBusConnectionInterface* names = bus.interface();
    if (!names || !names->isServiceRegistered(kPortal).value()) return;
    QDBusMessage read = QDBusMessage::createMethodCall(kPortal, kPortalPath, kSettings, QStringLiteral("Read"));
    read << kAppearance << kColorScheme;
    const QDBusMessage reply = bus.call(read, QDBus::Block, kReadTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        portal_ = SchemeOf(reply.arguments().constFirst());
    }
}

ColorScheme DesktopColorScheme::scheme() const { return gtk_ != ColorScheme::Unknown ? gtk_ : portal_; }

void DesktopColorScheme::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
    if (nameSpace != kAppearance || key != kColorScheme) return;
    const ColorScheme scheme = SchemeOf(value.variant());
    if (scheme == portal_) return;
    portal_ = scheme;
    Q_EMIT changed();
}

}  // namespace quillory::services
