#pragma once
// What the tests of the passes share: an English locale record, texts of the plain record
// sink printed as text, and a table row of one expected field.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "datetime/errors.h"
#include "datetime/format_settings.h"
#include "tests/datetime/datetime_test_support.h"
#include "views/locale.h"
#include "views/record_sink.h"
#include "datetime/utf8.h"

namespace quillory::views {

// Kept for the whole run: the passes' inputs hold the record by reference.
inline const TFormatSettings& English() {
    static const TFormatSettings record = tests::English();
    return record;
}

inline Locale EnglishLocale() { return {English(), English()}; }

inline std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

struct Expected {
    Field field;
    const char* text;
};

inline void ExpectTexts(const RecordSink& sink, const std::vector<Expected>& rows, const std::string& why) {
    for (const Expected& row : rows) {
        EXPECT_EQ(Utf8(sink[row.field].text), row.text) << InfoOf(row.field).objectName << " of " << why;
    }
}

inline std::vector<std::string> Lines(const RecordSink& sink, Field field) {
    std::vector<std::string> lines;
    for (const std::u16string& line : sink[field].lines) lines.push_back(Utf8(line));
    return lines;
}

// The fields a sink saw, in the order of their first write.
inline std::vector<Field> FieldsInOrder(const RecordSink& sink) {
    std::vector<Field> fields;
    for (const RecordSink::Write& w : sink.writes()) {
        if (fields.empty() || fields.back() != w.field) fields.push_back(w.field);
    }
    return fields;
}

}  // namespace quillory::views

namespace quillory::views {
inline void PrintTo(Field field, std::ostream* os) { *os << InfoOf(field).objectName; }
}  // namespace quillory::views
