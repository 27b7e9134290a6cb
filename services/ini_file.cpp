#include "services/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <limits>

namespace quillory::services {
namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");
constexpr qint64 kReadStep = 64 * 1024;

QString WriteErrorText(const QString& path) {
    return QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path));
}

// Reads hex digits as a 32-bit pattern; false when there are none or more than 32 bits.
bool ParseHex(QStringView digits, int* value) {
    if (digits.isEmpty()) return false;
    quint64 n = 0;  // [0, 0xFFFFFFFF] while the loop runs
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        int digit;
        if (u >= u'0' && u <= u'9') {
            digit = u - u'0';
        } else if (u >= u'a' && u <= u'f') {
            digit = u - u'a' + 10;
        } else if (u >= u'A' && u <= u'F') {
            digit = u - u'A' + 10;
        } else {
            return false;
        }
        n = n * 16 + static_cast<quint64>(digit);
        if (n > 0xFFFFFFFFu) return false;
    }
    *value = static_cast<int>(static_cast<quint32>(n));
    return true;
}

bool ParseDecimal(QStringView text, int* value) {
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty()) return false;
    qint64 n = 0;  // [0, 2^31] while the loop runs
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9') return false;
        n = n * 10 + (u - u'0');
        if (n > qint64{1} << 31) return false;
    }
    if (negative) n = -n;
    if (n > std::numeric_limits<int>::max()) return false;
    *value = static_cast<int>(n);
    return true;
}

// The name of a section header line ("[Name]", blanks allowed around it); false for other lines.
bool SectionName(const QByteArray& trimmed, QString* name) {
    if (!trimmed.startsWith('[')) return false;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0) return false;
    *name = QString::fromUtf8(trimmed.mid(1, close - 1).trimmed());
    return true;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A value must stay on its one line.
QString OneLine(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

}  // namespace

IniFileError::IniFileError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString IniFileError::message() const { return QString::fromUtf8(what()); }

IniFile::IniFile(const QString& path) : path_(QFileInfo(path).absoluteFilePath()) {
    const QFileInfo info(path_);
    if (!info.exists()) return;
    // Only a regular file of a sensible size is read: a device or a pipe could block or never end.
    if (!info.isFile() || info.size() > kMaxFileSize) {
        unreadable_ = true;
        return;
    }
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable_ = true;
        return;
    }
    // Read in steps up to one byte past the limit (the file may grow after the size check): a
    // single read of the limit would set aside the whole limit for every small file.
    QByteArray data;
    while (data.size() <= kMaxFileSize) {
        const QByteArray step = file.read(std::min<qint64>(kReadStep, kMaxFileSize + 1 - data.size()));
        if (step.isEmpty()) break;
        data += step;
    }
    if (file.error() != QFileDevice::NoError || data.size() > kMaxFileSize) {
        unreadable_ = true;
        return;
    }

    bool endSeen = false;
    qsizetype from = 0;
    while (from < data.size()) {
        const qsizetype newline = data.indexOf('\n', from);
        Line line;
        if (newline < 0) {
            line.text = data.mid(from);
            from = data.size();
        } else {
            qsizetype textEnd = newline;
            if (textEnd > from && data[textEnd - 1] == '\r') --textEnd;
            line.text = data.mid(from, textEnd - from);
            line.end = data.mid(textEnd, newline + 1 - textEnd);
            from = newline + 1;
            if (!endSeen) newline_ = line.end;
            endSeen = true;
        }
        lines_.append(line);
    }
}

IniFile::Found IniFile::find(const QString& section, const QString& key) const {
    Found found;
    bool inside = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        QByteArray text = lines_[i].text;
        if (i == 0 && text.startsWith(kUtf8Mark)) text.remove(0, kUtf8Mark.size());
        text = text.trimmed();
        QString name;
        if (SectionName(text, &name)) {
            if (inside) break;  // only the first section of that name counts
            inside = SameName(name, section);
            if (inside) found.sectionHeader = found.sectionLast = i;
            continue;
        }
        if (!inside) continue;
        if (!text.isEmpty()) found.sectionLast = i;
        const qsizetype equals = text.indexOf('=');
        if (found.key < 0 && equals >= 0 && SameName(QString::fromUtf8(text.left(equals).trimmed()), key)) {
            found.key = i;
        }
    }
    return found;
}

bool IniFile::readValue(const QString& section, const QString& key, QString* value) const {
    const Found found = find(section, key);
    if (found.key < 0) return false;
    const QByteArray& text = lines_[found.key].text;
    *value = QString::fromUtf8(text.mid(text.indexOf('=') + 1));
    return true;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    QString value;
    if (!readValue(section, key, &value)) return fallback;
    value.truncate(kMaxValueLength);
    return value;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
    QString text;
    int value = 0;
    if (!readValue(section, key, &text) || !ParseInteger(text, &value)) return fallback;
    return value;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::insertLine(qsizetype at, const QByteArray& text) {
    if (at > 0 && lines_[at - 1].end.isEmpty()) lines_[at - 1].end = newline_;
    lines_.insert(at, Line{text, newline_});
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const QByteArray text = key.toUtf8() + '=' + OneLine(value).toUtf8();
    const Found found = find(section, key);
    if (found.key >= 0) {
        lines_[found.key].text = text;
    } else if (found.sectionHeader >= 0) {
        insertLine(found.sectionLast + 1, text);
    } else {
        insertLine(lines_.size(), '[' + section.toUtf8() + ']');
        insertLine(lines_.size(), text);
    }
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::UpdateFile() {
    // A file we could not read in full would lose what it holds if it were replaced.
    if (unreadable_) throw IniFileError(WriteErrorText(path_));
    QByteArray data;
    for (const Line& line : lines_) data += line.text + line.end;
    // Unbuffered, so that a short write (a full disk, a size limit) shows in write()'s count:
    // a buffered flush can drop the rest silently and the truncated file would be committed.
    QSaveFile file(path_);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(data) == data.size();
    // Without commit() the temporary file is dropped and the old file stays as it was.
    if (!written || !file.commit()) throw IniFileError(WriteErrorText(path_));
}

bool IniFile::ParseInteger(const QString& text, int* value) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= 3 && trimmed[0] == u'0' && (trimmed[1] == u'x' || trimmed[1] == u'X')) {
        return ParseHex(QStringView(trimmed).mid(2), value);
    }
    if (trimmed.startsWith(u'$')) return ParseHex(QStringView(trimmed).mid(1), value);
    return ParseDecimal(trimmed, value);
}

}  // namespace quillory::services
