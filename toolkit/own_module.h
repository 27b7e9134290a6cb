#pragma once
// A module of the program's own (quillory_holiday_ics.so, quillory_icu.so), loaded at its first
// use and kept to the end, as the window's module is.
//
// The module is looked for beside the object that calls (the window's module, or the program in
// its build folder), then through that object's run path (the installed program).

#include <string>

namespace quillory {

// The result of the module's entry `entry` (a function of no arguments that returns the
// module's table), or null with the loader's reason in `failure`.
const void* OwnModuleEntry(const char* module, const char* entry, std::string& failure);

}  // namespace quillory
