// The settings file's sections as the window and the command line read them, with arbitrary
// files: [Settings], [WorkingDays] and [Holidays] (up to the 1,000 rules a section holds).
//
// Checked besides the sanitizers: every rule read is valid and its text reads back as itself; a
// line of [Holidays] is a rule or listed unread, never both; the settings written back and read
// again give the same rules and working week.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "services/holiday_section.h"
#include "services/ini_file.h"
#include "services/settings.h"
#include "toolkit/holiday_rule_text.h"

namespace {

using namespace quillory;

void require(bool holds) {
    if (!holds) std::abort();
}

const QString& Path() {
    // In memory when the machine has a RAM disk: saving syncs the file.
    static QTemporaryDir dir((QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
                             QStringLiteral("/quillory-sections-fuzz-XXXXXX"));
    static const QString path = dir.isValid() ? dir.filePath(QStringLiteral("quillory.ini")) : QString();
    if (path.isEmpty()) std::abort();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    {
        QFile file(Path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    services::IniFile ini(Path());
    const services::Settings settings(ini);
    const services::HolidaySection& section = settings.holidaysRead();
    require(section.rules.size() == section.ruleKeys.size());
    require(section.rules.size() <= static_cast<std::size_t>(services::kMaxHolidayRules));
    for (const HolidayRule& rule : section.rules) {
        try {
            CheckHolidayRule(rule);
            require(ParseRuleText(RuleText(rule)) == rule);
        } catch (...) {
            std::abort();
        }
    }
    for (const services::HolidaySection::Unread& unread : section.unread.first) require(!unread.why.empty());
    const WorkingWeek week = settings.workingWeek();

    // Written back unchanged and read again.
    try {
        settings.write(ini);
        ini.UpdateFile();
    } catch (const services::IniFileError&) {
        return 0;  // a file that could not be read whole is not replaced
    }
    const services::Settings again{services::IniFile(Path())};
    require(again.holidaysRead().rules == section.rules);
    require(again.workingWeek() == week);
    return 0;
}
