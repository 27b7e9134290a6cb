#pragma once
// The locale record every date, time and number text is rendered with.
//
// Every toolkit function that renders or reads a text takes its record as an argument; the
// toolkit keeps none of its own and knows no locale service. A record is filled from the user's
// locale by services/user_locale.h (the window's, once at start-up; the command line's, once per
// run); one made here holds the defaults below.
//
// A separator that holds the null character stands for an absent separator.

#include <array>
#include <string>

namespace quillory {

struct TFormatSettings {
    char16_t DateSeparator = u'/';
    char16_t TimeSeparator = u':';
    std::u16string ShortDateFormat = u"m/d/yy";
    std::u16string LongDateFormat = u"mmmm d, yyyy";
    std::u16string ShortTimeFormat = u"h:mm AMPM";
    std::u16string LongTimeFormat = u"h:mm:ss AMPM";
    std::u16string TimeAMString = u"am";
    std::u16string TimePMString = u"pm";
    // Index 1 = January; index 0 is unused.
    std::array<std::u16string, 13> ShortMonthNames = {
        u"", u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    std::array<std::u16string, 13> LongMonthNames = {
        u"",     u"January", u"February",  u"March",   u"April",    u"May",     u"June",
        u"July", u"August",  u"September", u"October", u"November", u"December"};
    // Index 1 = Sunday ... 7 = Saturday; index 0 is unused.
    std::array<std::u16string, 8> ShortDayNames = {u"", u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
    std::array<std::u16string, 8> LongDayNames = {
        u"", u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
    char16_t DecimalSeparator = u'.';
    char16_t ThousandSeparator = u',';
    unsigned short TwoDigitYearCenturyWindow = 50;
    // The name of the Christian era, written by the "g" token.
    std::u16string EraName = u"AD";
};

}  // namespace quillory
