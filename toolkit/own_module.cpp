#include "toolkit/own_module.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>

namespace quillory {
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

}  // namespace

const void* OwnModuleEntry(const char* module, const char* entry, std::string& failure) {
    void* handle = nullptr;
    if (const std::string folder = OwnFolder(); !folder.empty()) {
        handle = dlopen((folder + '/' + module).c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (!handle) handle = dlopen(module, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        failure = why ? why : module;
        return nullptr;
    }
    using Entry = const void* (*)();
    const auto function = reinterpret_cast<Entry>(dlsym(handle, entry));
    const void* table = function ? function() : nullptr;
    if (!table) {
        const char* why = dlerror();
        failure = why ? why : entry;
    }
    return table;
}

}  // namespace quillory
