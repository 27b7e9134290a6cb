#include "services/settings_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quillory::services {
namespace {

// The executable's path with ".ini" in place of the extension of its last component.
QString NextToExecutable(const QString& executablePath) {
    const QString path = QDir::fromNativeSeparators(executablePath);
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    return (dot >= nameStart ? path.left(dot) : path) + QStringLiteral(".ini");
}

QString& Override() {
    static QString path;
    return path;
}

bool MakeDirectory(const QString& directory) { return QDir().mkpath(directory); }

#ifdef Q_OS_LINUX
QString UserConfigFile() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/quillory/quillory.ini");
}
#endif

}  // namespace

QString SettingsFilePath(const QString& executablePath) {
    const QString local = QFileInfo(NextToExecutable(executablePath)).absoluteFilePath();
    const QString directory = QFileInfo(local).absolutePath();
#ifdef Q_OS_LINUX
    if ((MakeDirectory(directory) && QFileInfo(directory).isWritable()) || QFileInfo::exists(local)) return local;
    const QString user = UserConfigFile();
    return MakeDirectory(QFileInfo(user).absolutePath()) ? user : QString();
#else
    return MakeDirectory(directory) ? local : QString();
#endif
}

QString SettingsFilePath() {
    const QString& override = Override();
    if (override.isEmpty()) return SettingsFilePath(QCoreApplication::applicationFilePath());
    return MakeDirectory(QFileInfo(override).absolutePath()) ? QFileInfo(override).absoluteFilePath() : QString();
}

void SetSettingsFileOverride(const QString& path) { Override() = path; }

}  // namespace quillory::services
