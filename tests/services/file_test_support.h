#pragma once
// Whole files written and read back by the tests of what the program reads and saves.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace quillory::tests {

// Writes the bytes as the whole file; false when it cannot.
inline bool Store(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray Load(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

}  // namespace quillory::tests
