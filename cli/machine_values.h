#pragma once
// The values of the machine forms (--csv, --json, --json-lines): the same passes as the window's
// texts, run with a machine environment (the display format yyyy-mm-dd, numbers without
// grouping and with "." as the decimal mark), so that every date is ISO 8601 and every number
// plain; the texts the passes write in a pattern of their own (the long and short dates, the
// first Mondays, a result with its time of day) are set to ISO forms after.
// A list is an array of objects in JSON (each line read into its parts: a holiday's name and
// date, a quarter's number, start and end), and one row per item in CSV when it is the only
// column.
//
// --text keeps the window's texts, character for character; --json --display gives each fact
// as {"value": ..., "text": ...}, the text the window's.

#include <string>
#include <string_view>
#include <vector>

#include "cli/environment.h"
#include "views/field.h"
#include "views/record_sink.h"

namespace quillory::cli {

Environment MachineEnvironment(const Environment& env);

// Drops what the machine locale leaves of grouping: run after each pass into a machine sink.
void CleanMachineTexts(views::RecordSink& values);

std::u16string IsoDate(DateTime value);
std::u16string IsoDateTime(DateTime value);

// The facts of a day as FactsOfDay writes them, in machine form.
void MachineFactsOfDay(const Environment& machine, DateTime picked, views::Sink& sink);

struct ItemCell {
    std::string_view key;
    std::string text;
    bool literal;  // a JSON number or true/false, written as it stands
};
using ListItem = std::vector<ItemCell>;

// The items of a list field's machine lines, in its order.
std::vector<ListItem> ListItems(views::Field field, const std::vector<std::u16string>& lines,
                                const TFormatSettings& locale);

// A fact's value in machine form: a JSON value (a list an array of objects, the calendar
// difference an object of its six parts), a CSV cell (the calendar difference a cell per part,
// calendar_years to calendar_seconds), and its key in a CSV header.
void AppendMachineCsvKey(std::string& out, views::Field field);
// `compact` leaves the blanks out of the calendar difference's object, as in JSON Lines.
void AppendMachineJson(std::string& out, const views::RecordSink::Value& value, views::Field field,
                       const TFormatSettings& locale, bool compact = false);
void AppendMachineCsv(std::string& out, const views::RecordSink::Value& value, views::Field field);
// {"value": ..., "text": ...}: the machine value and the window's text; the calendar difference
// is its parts alone, which say all its text says.
void AppendDisplayedJson(std::string& out, const views::RecordSink::Value& value, const views::RecordSink::Value& text,
                         views::Field field, const TFormatSettings& locale, bool compact = false);

// CSV of a list that is the only column: a header of its items' keys, a row per item.
std::string ListCsv(views::Field field, const views::RecordSink::Value& value, const TFormatSettings& locale);

}  // namespace quillory::cli
