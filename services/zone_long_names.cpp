#include "services/zone_long_names.h"

#include <dlfcn.h>
#include <link.h>

#include <climits>
#include <mutex>
#include <string>
#include <unistd.h>

namespace quillory::services {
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

const ZoneLongNameFunctions* Functions() {
    static std::once_flag once;
    static const ZoneLongNameFunctions* functions = nullptr;
    std::call_once(once, [] {
        // Kept loaded to the end, as the window's module is.
        void* module = nullptr;
        if (const std::string folder = OwnFolder(); !folder.empty()) {
            module = dlopen((folder + '/' + kZoneLongNamesModule).c_str(), RTLD_NOW | RTLD_LOCAL);
        }
        if (!module) module = dlopen(kZoneLongNamesModule, RTLD_NOW | RTLD_LOCAL);
        if (!module) return;
        using Entry = const ZoneLongNameFunctions* (*)();
        if (const auto entry = reinterpret_cast<Entry>(dlsym(module, kZoneLongNamesEntry))) functions = entry();
    });
    return functions;
}

}  // namespace

std::optional<std::u16string> ZoneLongName(const SystemZone& zone, bool daylight) {
    const ZoneLongNameFunctions* functions = Functions();
    std::u16string name;
    if (!functions || !functions->longName(zone.source, zone.name, daylight, &name)) return std::nullopt;
    return name;
}

}  // namespace quillory::services
