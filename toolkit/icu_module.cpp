// The module quillory_icu.so: the program's code on ICU (world_calendars_icu.cpp,
// icu_zone_names_icu.cpp) and ICU itself behind one entry, which icu_on_demand.cpp looks up.
#include "toolkit/icu_on_demand.h"

extern "C" __attribute__((visibility("default"))) const void* quillory_icu_functions() {
    static const quillory::IcuFunctions functions{&quillory::NewIcuCalendarEngine, &quillory::NewIcuZoneNames};
    return &functions;
}
