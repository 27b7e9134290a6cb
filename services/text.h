#pragma once
// Text crossing between the toolkit (std::u16string) and Qt (QString): both are UTF-16.

#include <QString>

#include <string>
#include <string_view>

namespace quillory::services {

inline QString qs(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline std::u16string u16(const QString& text) { return text.toStdU16String(); }

}  // namespace quillory::services
