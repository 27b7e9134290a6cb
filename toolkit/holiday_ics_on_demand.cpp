#include "toolkit/holiday_ics_on_demand.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <mutex>
#include <string>

#include "datetime/utf8.h"

namespace quillory::ics_on_demand {
namespace {

// The folder of the object this code is linked into (the program or the window's module).
std::string OwnFolder() {
    Dl_info info{};
    link_map* map = nullptr;
    if (dladdr1(reinterpret_cast<void*>(&OwnFolder), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 ||
        map == nullptr || map->l_name == nullptr) {
        return {};
    }
    std::string path = map->l_name;
    if (path.empty()) {  // the program itself, which the loader names by no path
        char buffer[PATH_MAX + 1] = {};
        const ssize_t length = readlink("/proc/self/exe", buffer, PATH_MAX);
        if (length <= 0) return {};
        path.assign(buffer, static_cast<std::size_t>(length));
    }
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

const IcsFunctions& Functions() {
    static std::once_flag once;
    static const IcsFunctions* functions = nullptr;
    static std::string failure;
    std::call_once(once, [] {
        // Kept loaded to the end, as the window's module is.
        void* module = nullptr;
        if (const std::string folder = OwnFolder(); !folder.empty()) {
            module = dlopen((folder + '/' + kIcsModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
        }
        if (!module) module = dlopen(kIcsModuleName, RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* why = dlerror();
            failure = why ? why : kIcsModuleName;
            return;
        }
        using Entry = const IcsFunctions* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(module, kIcsModuleEntry));
        if (entry) functions = entry();
        if (!functions) {
            const char* why = dlerror();
            failure = why ? why : kIcsModuleEntry;
        }
    });
    if (!functions) throw IcsError(u"The iCalendar support cannot be loaded: " + FromUtf8(failure));
    return *functions;
}

}  // namespace

IcsImport HolidaysFromIcs(std::string_view icsText) { return Functions().fromIcs(icsText); }

std::string HolidaysAsIcs(const HolidaySet& set, WorkingWeek week, int first, int last, DateTime stamp) {
    return Functions().asIcs(set, week, first, last, stamp);
}

}  // namespace quillory::ics_on_demand
