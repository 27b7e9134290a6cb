#pragma once
// `facts --from DATE --to DATE`: one row per day, streamed, in the columns asked for.
//
// A column is a fact of `facts` by its key (date, iso_week, day_of_year, long_date, quarters, ...),
// or `weekday`, the day's short name as the pattern "ddd" writes it, which no field of the window
// shows alone. Most columns run the window's passes for each day, as `facts DATE` does. Four are
// written straight from the day's fields, stepped from one day to the next, in the same texts as
// the passes write (their tests hold them to it): date, weekday, iso_week and day_of_year. Rows of
// those alone cost tens of nanoseconds each.
//
// Forms: CSV (a header row of the keys, then a row per day, CRLF), JSON Lines (an object per
// line), JSON (an array of those objects) and text (each day's "Caption: value" lines, a blank
// line between days). A day whose passes fail ends the rows after the days before it; the
// failure reaches the caller.


#include <cstdio>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "cli/environment.h"
#include "cli/invocation.h"
#include "views/field.h"

namespace quillory::cli {

// How a column is written without the passes, when it can be.
enum class Direct { None, Date, Weekday, IsoWeek, DayOfYear };

struct RowColumn {
    std::string_view key;
    std::string_view caption;
    views::Field field;  // the fact; unused for weekday
    Direct direct;
};

// date, weekday, then every other fact of `facts` in its order.
std::vector<RowColumn> DefaultColumns();
// The columns of a comma-separated list of keys; raises UsageError for a key it does not know.
std::vector<RowColumn> ColumnsNamed(std::string_view list);

// The rows of the days first to last (midnights, first <= last) to `drain` (by default the
// standard output), in blocks. Returns 0.
int WriteDayRows(const Environment& env, DateTime first, DateTime last, std::span<const RowColumn> columns,
                 OutputForm form, const std::function<void(std::string_view)>& drain = {});

// The rows of the dates of `in`, one a line (`facts -`), in the order read: the day of each
// moment, by the date reader (an ISO date by a quicker path); see input_lines.h for the lines
// that fail. Returns 0, or 1 when a line failed.
int WriteDayRowsOfLines(const Environment& env, std::FILE* in, std::span<const RowColumn> columns, OutputForm form,
                        const std::function<void(std::string_view)>& drain = {});

}  // namespace quillory::cli
