#pragma once
// The days of the holiday rules dated in other calendars than the Gregorian one: Orthodox
// Easter, the Julian, Islamic, Hebrew, Persian, revised Bengali and the Chinese, Korean and
// Vietnamese lunisolar calendars and their solar terms, through the calendar layer; the Islamic
// months of 1356..1600 AH by the Umm al-Qura rules of their years and Vietnam's years 1968..2099
// (the Chinese rules at UTC+7) from tables of our own.
//
// Nothing raises.

#include <cstdint>
#include <vector>

#include "toolkit/world_holiday_rule.h"

namespace quillory {

// Appends the serial days from `first` to `last` on which the form's date of its calendar lies
// (its base day, before steps and moves). False when this build cannot date the form.
bool OtherCalendarDays(const WorldRuleForm& form, std::int32_t first, std::int32_t last, std::vector<std::int32_t>& out);

}  // namespace quillory
