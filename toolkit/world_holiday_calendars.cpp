#include "toolkit/world_holiday_calendars.h"

namespace quillory {

bool OtherCalendarDays(const WorldRuleForm&, std::int32_t, std::int32_t, std::vector<std::int32_t>&) {
    return false;
}

}  // namespace quillory
