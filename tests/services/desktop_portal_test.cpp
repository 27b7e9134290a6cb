// The desktop's colour scheme read from a freedesktop portal on a session bus of the test's own
// (ctest starts it with dbus-run-session): a stand-in portal in a thread of its own answers
// Read and sends SettingChanged, as xdg-desktop-portal does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QThread>

#include "services/desktop_color_scheme.h"

using namespace quillory::services;

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");

class StandInPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit StandInPortal(uint scheme) : scheme_(scheme) {}
public Q_SLOTS:
    // As the portal answers: the value in a variant, itself in the reply's variant.
    QDBusVariant Read(const QString& nameSpace, const QString& key) {
        if (nameSpace != QStringLiteral("org.freedesktop.appearance") || key != QStringLiteral("color-scheme")) {
            return QDBusVariant(QVariant());
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme_)));
    }

private:
    uint scheme_;
};

// Serves the stand-in on a connection of its own, in a thread of its own, so that the blocking
// read of the object under test is answered.
struct PortalThread {
    QThread thread;
    StandInPortal* portal;
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));

    explicit PortalThread(uint scheme) : portal(new StandInPortal(scheme)) {
        portal->moveToThread(&thread);
        thread.start();
        EXPECT_TRUE(bus.registerObject(kPath, portal, QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(bus.registerService(kPortal));
    }
    ~PortalThread() {
        bus.unregisterService(kPortal);
        bus.unregisterObject(kPath);
        QMetaObject::invokeMethod(portal, &QObject::deleteLater);
        thread.quit();
        thread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }
    void announce(uint scheme) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kSettings, QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(scheme));
        bus.send(signal);
    }
};

bool HaveBus() { return QDBusConnection::sessionBus().isConnected(); }

}  // namespace

TEST(DesktopPortal, NoPortalNoPreference) {
    if (!HaveBus()) GTEST_SKIP() << "no session bus";
    qunsetenv("GTK_THEME");
    EXPECT_EQ(DesktopColorScheme().scheme(), ColorScheme::Unknown);
}

TEST(DesktopPortal, ReadsThePortalsSchemeAndFollowsItsChanges) {
    if (!HaveBus()) GTEST_SKIP() << "no session bus";
    qunsetenv("GTK_THEME");
    PortalThread portal(1);
    DesktopColorScheme desktop;
    EXPECT_EQ(desktop.scheme(), ColorScheme::Dark);

    QSignalSpy changed(&desktop, &DesktopColorScheme::changed);
    portal.announce(2);
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(desktop.scheme(), ColorScheme::Light);
}

TEST(DesktopPortal, GtkThemeComesFirst) {
    if (!HaveBus()) GTEST_SKIP() << "no session bus";
    qputenv("GTK_THEME", "Adwaita:dark");
    PortalThread portal(2);
    EXPECT_EQ(DesktopColorScheme().scheme(), ColorScheme::Dark);
    qunsetenv("GTK_THEME");
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "desktop_portal_test.moc"
