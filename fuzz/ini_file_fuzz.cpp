// The INI reader with arbitrary files.
//
// Checked besides the sanitizers: saving without a write gives back the very bytes read (in any
// encoding), a text and an integer written under plain names read back from the saved file as
// written, a UTF-16 file stays UTF-16 of its byte order, and keys replaced in one walk
// (ReplaceKeys) give the file that a DeleteKey and a WriteString per key give.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>
#include <fuzzer/FuzzedDataProvider.h>

#include "services/ini_file.h"

namespace {

using quillory::services::IniFile;

const QString& Path() {
    // Saving syncs the file to disk: in memory when the machine has a RAM disk, or the fuzzer
    // would spend its time waiting on the disk. The folder goes when the fuzzer ends.
    static QTemporaryDir dir((QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
                             QStringLiteral("/quillory-ini-fuzz-XXXXXX"));
    static const QString path = dir.isValid() ? dir.filePath(QStringLiteral("settings.ini")) : QString();
    if (path.isEmpty()) std::abort();
    return path;
}

void Store(const QByteArray& file) {
    QFile out(Path());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size()) std::abort();
}

QByteArray Contents() {
    QFile file(Path());
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    return file.readAll();
}

// A section or key name of letters and digits: names with "]", "=" or line breaks are not
// promised to round-trip.
QString PlainName(FuzzedDataProvider& in) {
    QString name;
    for (const char c : in.ConsumeRandomLengthString(12))
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += QChar(c);
    return name.isEmpty() ? QStringLiteral("Settings") : name;
}

// What a written text reads back as: on one line, cut to the longest value but never between the
// halves of a surrogate pair.
QString AsRead(QString value) {
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    qsizetype length = IniFile::kMaxValueLength;
    if (value.size() > length && value[length - 1].isHighSurrogate() && value[length].isLowSurrogate()) --length;
    value.truncate(length);
    return value;
}

// A UTF-16 file's byte-order mark, or nothing.
QByteArray Utf16Mark(const QByteArray& file) {
    return file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF") ? file.left(2) : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QString section = PlainName(in);
    const QString key = PlainName(in);
    const QString intKey = key + QStringLiteral("Number");
    // Text from UTF-8 (invalid bytes become U+FFFD), so that it survives the UTF-8 file.
    const QString value = QString::fromStdString(in.ConsumeRandomLengthString(3000));
    const int number = in.ConsumeIntegral<int>();
    const std::string rest = in.ConsumeRemainingBytesAsString();
    const QByteArray file(rest.data(), static_cast<qsizetype>(rest.size()));

    Store(file);
    IniFile ini(Path());
    ini.ReadString(section, key, QString());
    ini.ReadInteger(section, key, 0);
    ini.ReadBool(section, key, false);
    ini.UpdateFile();
    if (Contents() != file) std::abort();  // a save without writes changed the file

    ini.WriteString(section, key, value);
    ini.WriteInteger(section, intKey, number);
    ini.UpdateFile();
    if (Utf16Mark(Contents()) != Utf16Mark(file)) std::abort();  // the encoding changed
    const IniFile saved(Path());
    if (saved.ReadString(section, key, QString()) != AsRead(value)) std::abort();
    if (saved.ReadInteger(section, intKey, ~number) != number) std::abort();

    // Some of the section's keys (duplicates too) and a plain one removed, two added.
    const auto replaced = [&](bool oneWalk) {
        Store(file);
        IniFile again(Path());
        std::vector<QString> removed;
        for (const IniFile::Line& line : again.ReadSection(section))
            if (line.keyed && removed.size() < 4) removed.push_back(line.key);
        removed.push_back(key);
        const std::vector<std::pair<QString, QString>> added = {{intKey, value}, {key, QString::number(number)}};
        if (oneWalk) {
            again.ReplaceKeys(section, removed, added);
        } else {
            for (const QString& k : removed) again.DeleteKey(section, k);
            for (const auto& [k, v] : added) again.WriteString(section, k, v);
        }
        again.UpdateFile();
        return Contents();
    };
    if (replaced(true) != replaced(false)) std::abort();
    return 0;
}
