#pragma once
// What the tests of the date toolkit share: the locale record most of them write and read in,
// and the message of the conversion error a call raises.

#include <string>

#include "datetime/errors.h"
#include "datetime/format_settings.h"

namespace quillory::tests {

// The record's defaults (month first, "/" and ":", the English names) with the English day
// period markers "AM" and "PM".
inline TFormatSettings English() {
    TFormatSettings fs;
    fs.TimeAMString = u"AM";
    fs.TimePMString = u"PM";
    return fs;
}

// The message of the ConversionError that the call raises, or "<no error>".
template <class F>
std::string ConversionMessage(F&& call) {
    try {
        call();
    } catch (const ConversionError& e) {
        return ToUtf8(e.message());
    }
    return "<no error>";
}

}  // namespace quillory::tests
