#pragma once
// The values of the machine forms (CSV, JSON): every date ISO 8601, every number plain, a list
// an array of objects in JSON (each line read into its parts: a holiday's name and date, a
// quarter's number, start and end) and one row per item in CSV when it is the only column. The
// command line and the window's export both write through these.

#include <string>
#include <string_view>
#include <span>
#include <vector>

#include "datetime/date_time.h"
#include "datetime/format_settings.h"
#include "views/field.h"
#include "views/record_sink.h"

namespace quillory::views {

// Drops what the machine locale leaves of grouping: run after each pass into a machine sink.
void CleanMachineTexts(RecordSink& values);

std::u16string IsoDate(DateTime value);
std::u16string IsoDateTime(DateTime value);

struct ItemCell {
    std::string_view key;
    std::string text;
    bool literal;  // a JSON number or true/false, written as it stands
};
using ListItem = std::vector<ItemCell>;

// The items of a list field's machine lines, in its order.
std::vector<ListItem> ListItems(Field field, const std::vector<std::u16string>& lines,
                                const TFormatSettings& locale);

// A fact's value in machine form: a JSON value (a list an array of objects, the calendar
// difference an object of its six parts), a CSV cell (the calendar difference a cell per part,
// calendar_years to calendar_seconds), and its key in a CSV header.
void AppendMachineCsvKey(std::string& out, Field field);
// `compact` leaves the blanks out of the calendar difference's object, as in JSON Lines.
void AppendMachineJson(std::string& out, const RecordSink::Value& value, Field field,
                       const TFormatSettings& locale, bool compact = false);
void AppendMachineCsv(std::string& out, const RecordSink::Value& value, Field field);
// {"value": ..., "text": ...}: the machine value and the window's text; the calendar difference
// is its parts alone, which say all its text says.
void AppendDisplayedJson(std::string& out, const RecordSink::Value& value, const RecordSink::Value& text,
                         Field field, const TFormatSettings& locale, bool compact = false);

// CSV of a list that is the only column: a header of its items' keys, a row per item.
std::string ListCsv(Field field, const RecordSink::Value& value, const TFormatSettings& locale);

// The texts a window shows as machine values: a number fact's text without the locale's
// grouping and with "." as its decimal mark, when it reads as a number; a date in the display
// format or the locale's short or long date (alone, or a piece of a list's line) as ISO 8601,
// when it renders as that very text again; the rest as shown.
RecordSink ShownAsMachineValues(const RecordSink& shown, std::span<const Field> facts, std::u16string_view displayFormat,
                                const TFormatSettings& locale);

// A sheet of facts in CSV or JSON with machine values, as the command line writes one answer.
std::string WriteMachineSheet(bool json, const RecordSink& values, std::span<const Field> facts,
                              const TFormatSettings& locale);

}  // namespace quillory::views
