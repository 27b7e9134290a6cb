#pragma once
// A sheet of facts: the fact fields of some places of the window (views/field.h), with the values
// a pass or the window has left in them, written as
//   text  "Caption: value" lines under the headings of their places, the values aligned;
//   CSV   RFC 4180: a header row of the keys, then one row of values, each line ended by CRLF;
//   JSON  one object, the keys in the order of the table.
// The output is UTF-8.
//
// Values: a text as it stands; a check mark as yes or no in text, true or false in CSV and JSON;
// a memo's lines under one another in text (each after the value column), joined by line breaks
// in one CSV cell, an array of strings in JSON. A fact whose text is a number is a JSON number:
// its text with the locale's thousands separators dropped and its decimal separator read as
// ".", when that is a number JSON can hold ("8,760" is 8760, "52,1429" under a German locale
// 52.1429, "3.155378112E11" stays as it is); any other text stays a string. A fact that was not
// written (the year's facts for a year the window refuses) is left out of the text, an empty
// cell in CSV and null in JSON.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datetime/format_settings.h"
#include "views/field.h"
#include "views/record_sink.h"

namespace quillory::views {

enum class SheetForm { Text, Csv, Json };

// The facts of these places, in the order of the table.
std::vector<Field> FactsOf(std::span<const Place> places);

std::string WriteSheet(SheetForm form, const RecordSink& values, std::span<const Field> facts,
                       const TFormatSettings& locale);

// The pieces of the forms, for writers of their own (rows of days):

// One CSV cell: quoted, with its quotes doubled, when it holds a comma, a quote or a line break.
void AppendCsvCell(std::string& out, std::string_view utf8);
// A JSON string with its quotes, "\"", "\\" and the control characters escaped.
void AppendJsonString(std::string& out, std::string_view utf8);
// The text as a JSON number (see above); false, and nothing written, when it does not read as one.
bool AppendJsonNumber(std::string& out, std::u16string_view text, const TFormatSettings& locale);
// A field's value in a CSV cell or as a JSON value, as the sheet writes it.
void AppendCsvValue(std::string& out, const RecordSink::Value& value, Field field);
void AppendJsonValue(std::string& out, const RecordSink::Value& value, Field field, const TFormatSettings& locale);

// "Caption:" and the value of each fact, one line each after the indent (a memo's further lines
// indented to the value column), the values starting `valueColumn` characters after the indent.
struct CaptionedValue {
    std::string_view caption;
    std::vector<std::string> lines;  // UTF-8; none for an empty memo
};
void AppendCaptionedLines(std::string& out, std::span<const CaptionedValue> values, std::size_t valueColumn,
                          std::string_view indent);
// The value column that fits the longest caption: its length, the colon and one blank.
std::size_t ValueColumnFor(std::span<const CaptionedValue> values);

// The lines a field's value shows as text: the text, "yes" or "no", or the memo's lines.
std::vector<std::string> TextLines(const RecordSink::Value& value, Field field);

}  // namespace quillory::views
