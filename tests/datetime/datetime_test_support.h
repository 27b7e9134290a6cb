#pragma once
// What the tests of the date toolkit share: the locale record most of them write and read in,
// and the message of the error a call raises.

#include <string>
#include <utility>

#include "datetime/errors.h"
#include "datetime/format_settings.h"
#include "datetime/utf8.h"

namespace quillory::tests {

// The record's defaults (month first, "/" and ":", the English names) with the English day
// period markers "AM" and "PM".
inline TFormatSettings English() {
    TFormatSettings fs;
    fs.TimeAMString = u"AM";
    fs.TimePMString = u"PM";
    return fs;
}

// The message of the Error (or a subclass) that the call raises, in UTF-8, or "<no error>".
template <class Error, class F>
std::string MessageOf(F&& call) {
    try {
        call();
    } catch (const Error& e) {
        return ToUtf8(e.message());
    }
    return "<no error>";
}

template <class F>
std::string ConversionMessage(F&& call) {
    return MessageOf<ConversionError>(std::forward<F>(call));
}

}  // namespace quillory::tests
