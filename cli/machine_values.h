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
#include "views/machine_values.h"
#include "views/record_sink.h"

namespace quillory::cli {

Environment MachineEnvironment(const Environment& env);

// The converters and writers shared with the window (views/machine_values.h).
using views::AppendDisplayedJson;
using views::AppendMachineCsv;
using views::AppendMachineCsvKey;
using views::AppendMachineJson;
using views::CleanMachineTexts;
using views::IsoDate;
using views::IsoDateTime;
using views::ItemCell;
using views::ListCsv;
using views::ListItem;
using views::ListItems;

// The facts of a day as FactsOfDay writes them, in machine form.
void MachineFactsOfDay(const Environment& machine, DateTime picked, views::Sink& sink);

}  // namespace quillory::cli
