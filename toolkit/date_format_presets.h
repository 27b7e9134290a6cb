#pragma once
// The entries of the date-format list: ten fixed patterns, then the custom entry, whose text
// the user sets (it starts as "Custom" and takes the saved custom pattern, "d/m/y" until one is
// saved). The entry selected by default is index 3.

#include <array>

namespace quillory {

inline constexpr std::array<const char16_t*, 11> kDateFormatPresets = {
    u"d/m/y",      u"dd/mm/yy", u"ddd d of mmm yyyy", u"dddd d of mmmm yyyy", u"m/d/y",  u"mm/dd/yy",
    u"mm/dd/yyyy", u"y/m/d",    u"yy/mm/dd",          u"yyyy/mm/dd",          u"Custom",
};
inline constexpr int kCustomFormatIndex = 10;
inline constexpr int kDefaultFormatIndex = 3;
// The custom entry's pattern until the user commits one of their own.
inline constexpr const char16_t* kDefaultCustomFormat = u"d/m/y";

}  // namespace quillory
