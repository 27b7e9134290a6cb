#pragma once
// The locale record every date, time and number text is rendered with.
//
// Every toolkit function that renders or reads a text takes its record as an argument. One
// shared record, the window's, is filled from the user's locale once at start-up (before the
// window exists) and only read afterwards, by the window and its services; nothing in the
// toolkit reads it. Private records, filled afresh from the same locale, come
// from LocaleFormatSettings(). The toolkit knows no locale service itself: the program
// registers one with SetLocaleSource(); without one, records hold the defaults below.
//
// A separator that holds the null character stands for an absent separator.

#include <array>
#include <functional>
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

// The window's shared locale record.
const TFormatSettings& FormatSettings();
void SetFormatSettings(TFormatSettings settings);

// A fresh record from the user's locale, through the registered source (defaults without one).
TFormatSettings LocaleFormatSettings();
void SetLocaleSource(std::function<TFormatSettings()> source);

}  // namespace quillory
