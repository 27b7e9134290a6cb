// The settings file's sections as the window and the command line read them, with arbitrary
// files: [Settings], [WorkingDays] and [Holidays] (up to the 1,000 rules a section holds).
//
// Checked besides the sanitizers: every rule read is valid and its text reads back as itself; a
// line of [Holidays] is a rule or listed unread, never both; the settings written back and read
// again give the same rules and working week.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "services/holiday_section.h"
#include "services/ini_file.h"
#include "services/settings.h"
#include "toolkit/holiday_rule_text.h"

namespace {

using namespace quillory;
namespace fs = std::filesystem;

void require(bool holds) {
    if (!holds) std::abort();
}

// The scratch folder, in a plain array: the handler that removes it at exit runs after the
// statics below are gone.
char gFolder[4096];

const fs::path& Path() {
    // In memory when the machine has a RAM disk: saving syncs the file.
    static const fs::path path = [] {
        std::string folder = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                             "quillory-sections-fuzz-XXXXXX";
        if (::mkdtemp(folder.data()) == nullptr || folder.size() >= sizeof gFolder) std::abort();
        folder.copy(gFolder, folder.size());
        // The folder goes when the fuzzer ends.
        std::atexit([] {
            std::error_code error;
            fs::remove_all(gFolder, error);
        });
        return fs::path(folder) / "quillory.ini";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    {
        std::ofstream file(Path(), std::ios::binary | std::ios::trunc);
        if (!file) std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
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
