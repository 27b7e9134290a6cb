#include "app/window_loader.h"

#include <dlfcn.h>

#include <cstdio>

namespace quillory {

int RunWindow(int argc, char* argv[]) {
    // Kept loaded to the end: Qt's libraries run their clean-up at exit.
    void* module = dlopen("quillory_window.so", RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "quillory: cannot load the window: %s\n", dlerror());
        return 1;
    }
    using Entry = int (*)(int, char*[]);
    const auto entry = reinterpret_cast<Entry>(dlsym(module, "quillory_window_main"));
    if (!entry) {
        std::fprintf(stderr, "quillory: cannot load the window: %s\n", dlerror());
        return 1;
    }
    return entry(argc, argv);
}

}  // namespace quillory
