/*
 * Forwards the iCalendar import and export to a module loaded on demand: both calls go through a
 * table of function pointers that Functions looks up once per process.
 */
#include "toolkit/holiday_ics_on_demand.h"

#include <mutex>
#include <string>

#include "datetime/utf8.h"
#include "toolkit/own_module.h"

namespace quillory::ics_on_demand {
namespace {

const IcsFunctions& Functions() {
    static std::once_flag once;
    static const IcsFunctions* functions = nullptr;
    static std::string failure;
    std::call_once(once, [] {
        functions = static_cast<const IcsFunctions*>(OwnModuleEntry(kIcsModuleName, kIcsModuleEntry, failure));
    });
    // When the lookup gave null, the table stays null, so later calls throw this same text without
    // another attempt.
    if (!functions) throw IcsError(u"The iCalendar support cannot be loaded: " + FromUtf8(failure));
    return *functions;
}

}  // namespace

IcsImport HolidaysFromIcs(std::string_view icsText) { return Functions().fromIcs(icsText); }

std::string HolidaysAsIcs(const HolidaySet& set, WorkingWeek week, int first, int last, DateTime stamp) {
    return Functions().asIcs(set, week, first, last, stamp);
}

}  // namespace quillory::ics_on_demand
