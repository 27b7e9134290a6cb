// The module quillory_holiday_ics.so: holiday_ics.cpp and libical behind one entry, which
// holiday_ics_on_demand.cpp looks up.
#include "toolkit/holiday_ics.h"
#include "toolkit/holiday_ics_on_demand.h"

extern "C" __attribute__((visibility("default"))) const void* quillory_holiday_ics_functions() {
    static const quillory::ics_on_demand::IcsFunctions functions{&quillory::HolidaysFromIcs, &quillory::HolidaysAsIcs};
    return &functions;
}
