#include "toolkit/own_module.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

namespace quillory {
namespace {

// The object this code is linked into (the program or the window's module).
link_map* OwnObject() {
    Dl_info info{};
    link_map* map = nullptr;
    if (dladdr1(reinterpret_cast<void*>(&OwnObject), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return nullptr;
    return map;
}

std::string FolderOf(const link_map& object) {
    std::string path = object.l_name ? object.l_name : "";
    if (path.empty()) {  // the program itself, which the loader names by no path
        char buffer[PATH_MAX + 1] = {};
        const ssize_t length = readlink("/proc/self/exe", buffer, PATH_MAX);
        if (length <= 0) return {};
        path.assign(buffer, static_cast<std::size_t>(length));
    }
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The folders the loader searches for the object's own libraries, its run path among them, in
// its order. Asked of the loader rather than left to dlopen, which takes the run path of its
// caller: under a sanitizer that is the sanitizer's library, whose run path is not ours.
std::vector<std::string> SearchFolders(const link_map& object) {
    const bool program = !object.l_name || !*object.l_name;
    void* handle = dlopen(program ? nullptr : object.l_name, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) return {};
    std::vector<std::string> folders;
    Dl_serinfo size{};
    if (dlinfo(handle, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
        const std::unique_ptr<Dl_serinfo, decltype(&std::free)> info(static_cast<Dl_serinfo*>(std::malloc(size.dls_size)), &std::free);
        if (info && dlinfo(handle, RTLD_DI_SERINFOSIZE, info.get()) == 0 && dlinfo(handle, RTLD_DI_SERINFO, info.get()) == 0) {
            for (unsigned i = 0; i < info->dls_cnt; ++i) folders.emplace_back(info->dls_serpath[i].dls_name);
        }
    }
    dlclose(handle);
    return folders;
}

}  // namespace

const void* OwnModuleEntry(const char* module, const char* entry, std::string& failure) {
    void* handle = nullptr;
    failure.clear();
    // A module found that does not load says why; one not found, the loader's search by its name.
    const auto open = [&](const std::string& path) {
        if (access(path.c_str(), F_OK) != 0) return false;
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle && failure.empty()) {
            const char* why = dlerror();
            failure = why ? why : path;
        }
        return handle != nullptr;
    };
    if (const link_map* own = OwnObject()) {
        const std::string folder = FolderOf(*own);
        if (folder.empty() || !open(folder + '/' + module)) {
            for (const std::string& other : SearchFolders(*own))
                if (!other.empty() && open(other + '/' + module)) break;
        }
    }
    if (!handle && failure.empty()) {
        handle = dlopen(module, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            failure = why ? why : module;
        }
    }
    if (!handle) return nullptr;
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
