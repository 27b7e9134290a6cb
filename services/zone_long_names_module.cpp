// The module quillory_zone_long_names.so: the local zone's long names from Qt, behind one entry,
// which zone_long_names.cpp looks up.
#include <QByteArray>
#include <QTimeZone>

#include "services/zone_long_names.h"

namespace {

using quillory::SystemZone;

// The zone whose long names Qt gives for the system zone: Qt's own system zone when TZ leaves the
// choice to the system, else the zone of the database name or rule TZ gives; none for a file
// outside the database or for universal time taken for an unusable TZ. Qt works a zone's names
// out afresh for every new zone object, at about a millisecond each: the object is kept while
// the zone keeps its name.
const QTimeZone* NamingZone(SystemZone::Source source, std::string_view name) {
    static QByteArray keptId;
    static QTimeZone kept;
    QByteArray id;
    switch (source) {
    case SystemZone::Source::LocalFile:
        id = QTimeZone::systemTimeZoneId();
        if (id != keptId) kept = QTimeZone::systemTimeZone();
        break;
    case SystemZone::Source::DatabaseFile:
    case SystemZone::Source::Rule:
        id = QByteArray(name.data(), static_cast<qsizetype>(name.size()));
        if (id != keptId) kept = QTimeZone(id);
        break;
    case SystemZone::Source::OtherFile:
    case SystemZone::Source::Fallback:
        return nullptr;
    }
    keptId = id;
    return kept.isValid() ? &kept : nullptr;
}

bool LongName(SystemZone::Source source, std::string_view name, bool daylight, std::u16string* out) {
    const QTimeZone* zone = NamingZone(source, name);
    if (!zone) return false;
    *out = zone->displayName(daylight ? QTimeZone::DaylightTime : QTimeZone::StandardTime, QTimeZone::LongName)
               .toStdU16String();
    return true;
}

}  // namespace

// The table as the program's module loader takes every module's (toolkit/own_module.h).
extern "C" __attribute__((visibility("default"))) const void* quillory_zone_long_name_functions() {
    static const quillory::services::ZoneLongNameFunctions functions{&LongName};
    return &functions;
}
