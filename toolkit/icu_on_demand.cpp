/*
 * Loads ICU's module once for the whole process and keeps the table, or the reason there is none.
 * The accessors all go through Load, so they may be called in any order.
 */
#include "toolkit/icu_on_demand.h"

#include <mutex>

#include "datetime/errors.h"
#include "datetime/utf8.h"
#include "toolkit/own_module.h"

namespace quillory {
namespace {

struct Loaded {
    const IcuFunctions* functions = nullptr;
    std::string failure;
};

const Loaded& Load() {
    static std::once_flag once;
    static Loaded loaded;
    // A failed load counts as done too: later calls get the same failure without another try.
    std::call_once(once, [] {
        loaded.functions = static_cast<const IcuFunctions*>(OwnModuleEntry(kIcuModuleName, kIcuModuleEntry, loaded.failure));
    });
    return loaded;
}

}  // namespace

const IcuFunctions* IcuModule() { return Load().functions; }
const std::string& IcuModuleFailure() { return Load().failure; }

const IcuFunctions& RequireIcuModule() {
    const Loaded& loaded = Load();
    if (!loaded.functions) throw ConversionError(u"The calendars of the world cannot be loaded: " + FromUtf8(loaded.failure));
    return *loaded.functions;
}

}  // namespace quillory
