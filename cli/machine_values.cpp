#include "cli/machine_values.h"

#include <algorithm>

#include "cli/fact_passes.h"
#include "datetime/errors.h"
#include "toolkit/calendar_facts.h"
#include "views/fact_sheet.h"
#include "datetime/utf8.h"

namespace quillory::cli {
namespace {

using views::Field;

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

std::u16string Two(int n) { return std::u16string(1, static_cast<char16_t>(u'0' + n / 10)) + static_cast<char16_t>(u'0' + n % 10); }

// "a  b" split at the first double blank, "a: b" at the colon.
std::pair<std::string, std::string> SplitAt(const std::string& line, std::string_view mark) {
    const std::size_t at = line.find(mark);
    if (at == std::string::npos) return {line, ""};
    std::string rest = line.substr(at + mark.size());
    rest.erase(0, rest.find_first_not_of(' '));
    return {line.substr(0, at), rest};
}

// A line of a list field in machine form: a date that begins the line, as the window's lists
// write it in the ISO display format.
bool IsIsoDate(std::string_view text) {
    return text.size() == 10 && text[4] == '-' && text[7] == '-' &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

std::string WeekdayNameOf(const std::string& iso, const TFormatSettings& locale) {
    if (!IsIsoDate(iso)) return "";
    const DateTime day = ComposeDate(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2)));
    return Utf8(locale.ShortDayNames[static_cast<std::size_t>(WeekdaySundayFirst(day))]);
}

}  // namespace

Environment MachineEnvironment(const Environment& env) {
    Environment machine = env;
    machine.displayFormat = u"yyyy-mm-dd";
    machine.locale.DecimalSeparator = u'.';
    machine.locale.ThousandSeparator = u'\0';
    return machine;
}

void CleanMachineTexts(views::RecordSink& values) {
    const auto clean = [](std::u16string text) {
        std::erase(text, u'\0');
        return text;
    };
    for (const views::FieldInfo& info : views::kFields) {
        const views::RecordSink::Value& v = values[info.field];
        if (!v.written) continue;
        if (info.kind == views::FieldKind::Text && v.text.find(u'\0') != std::u16string::npos) {
            values.Text(info.field, clean(v.text));
        }
        if (info.kind == views::FieldKind::Lines) {
            std::vector<std::u16string> lines = v.lines;
            for (std::u16string& line : lines) line = clean(line);
            if (lines != v.lines) values.SetLines(info.field, lines);
        }
    }
}

std::u16string IsoDate(DateTime value) {
    const DateTimeParts p = SplitDateTime(value);
    std::u16string year = FromUtf8(std::to_string(p.year));
    while (year.size() < 4) year.insert(year.begin(), u'0');
    return year + u"-" + Two(p.month) + u"-" + Two(p.day);
}

std::u16string IsoDateTime(DateTime value) {
    const DateTimeParts p = SplitDateTime(value);
    return IsoDate(value) + u"T" + Two(p.hour) + u":" + Two(p.minute) + u":" + Two(p.second);
}

void MachineFactsOfDay(const Environment& machine, DateTime picked, views::Sink& sink) {
    views::RecordSink values;
    FactsOfDay(machine, picked, values);
    CleanMachineTexts(values);
    // The facts the passes write in a pattern of their own.
    if (values[Field::edDate].written) values.Text(Field::edDate, IsoDate(picked));
    if (values[Field::edShortDate].written) values.Text(Field::edShortDate, IsoDate(picked));
    if (values[Field::ed1stMonMonth].written) values.Text(Field::ed1stMonMonth, IsoDate(FirstMonday(picked)));
    if (values[Field::ed1stMonYear].written) {
        values.Text(Field::ed1stMonYear, IsoDate(FirstMonday(ComposeDate(YearPart(picked), 1, 1))));
    }
    for (const views::FieldInfo& info : views::kFields) {
        const views::RecordSink::Value& v = values[info.field];
        if (!v.written) continue;
        switch (info.kind) {
            case views::FieldKind::Text: sink.Text(info.field, v.text); break;
            case views::FieldKind::Number: sink.Number(info.field, v.number); break;
            case views::FieldKind::Check: sink.Check(info.field, v.checked); break;
            case views::FieldKind::Lines: sink.SetLines(info.field, v.lines); break;
        }
    }
}

std::vector<ListItem> ListItems(Field field, const std::vector<std::u16string>& lines, const TFormatSettings& locale) {
    std::vector<ListItem> items;
    int current = 0;
    for (const std::u16string& line16 : lines) {
        const std::string line = Utf8(line16);
        switch (field) {
            case Field::mem13: items.push_back({{"date", line, false}}); break;
            case Field::memFind: items.push_back({{"date", line, false}, {"weekday", WeekdayNameOf(line, locale), false}}); break;
            case Field::memNxt: {
                const auto [name, date] = SplitAt(line, ":");
                items.push_back({{"name", name, false}, {"date", date, false}});
                break;
            }
            case Field::memHolidays:
            case Field::memSkippedHolidays: {
                const auto [date, name] = SplitAt(line, "  ");
                items.push_back({{"date", date, false}, {"name", name, false}});
                break;
            }
            case Field::memQuarters: {
                // "Current Quarter: 4th", then "1:   2026-01-01 - 2026-03-31" ...
                const auto [head, rest] = SplitAt(line, ":");
                if (rest.empty() || !(head.size() == 1 && head[0] >= '1' && head[0] <= '4')) {
                    if (!rest.empty() && rest[0] >= '1' && rest[0] <= '4') current = rest[0] - '0';
                    break;
                }
                const auto [start, end] = SplitAt(rest, " - ");
                items.push_back({{"quarter", head, true}, {"start", start, false}, {"end", end, false},
                                 {"current", head[0] - '0' == current ? "true" : "false", true}});
                break;
            }
            default: items.push_back({{"text", line, false}}); break;
        }
    }
    return items;
}

namespace {

constexpr std::string_view kCalendarParts[] = {"years", "months", "days", "hours", "minutes", "seconds"};

// The six signed numbers of the calendar difference's text (CalendarDifferenceText), in order.
std::vector<std::string> CalendarParts(const std::u16string& text) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool sign = text[i] == u'-' && i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'9';
        if (!sign && (text[i] < u'0' || text[i] > u'9')) continue;
        std::string number(1, static_cast<char>(text[i]));
        while (i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'9') number += static_cast<char>(text[++i]);
        parts.push_back(number);
    }
    parts.resize(std::size(kCalendarParts), "0");
    return parts;
}

}  // namespace

void AppendMachineCsvKey(std::string& out, Field field) {
    if (field != Field::edCalendar) {
        views::AppendCsvCell(out, views::InfoOf(field).key);
        return;
    }
    for (std::size_t k = 0; k < std::size(kCalendarParts); ++k) {
        out += (k > 0 ? ",calendar_" : "calendar_") + std::string(kCalendarParts[k]);
    }
}

void AppendMachineJson(std::string& out, const views::RecordSink::Value& value, Field field, const TFormatSettings& locale,
                       bool compact) {
    if (field == Field::edCalendar && value.written) {
        const std::vector<std::string> parts = CalendarParts(value.text);
        out += '{';
        for (std::size_t k = 0; k < parts.size(); ++k) {
            out += (k > 0 ? (compact ? "," : ", ") : "") + ("\"" + std::string(kCalendarParts[k]) + "\"") +
                   (compact ? ":" : ": ") + parts[k];
        }
        out += '}';
        return;
    }
    if (!value.written || views::InfoOf(field).kind != views::FieldKind::Lines) {
        views::AppendJsonValue(out, value, field, locale);
        return;
    }
    out += '[';
    const std::vector<ListItem> items = ListItems(field, value.lines, locale);
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += i > 0 ? ", {" : "{";
        for (std::size_t k = 0; k < items[i].size(); ++k) {
            if (k > 0) out += ", ";
            views::AppendJsonString(out, items[i][k].key);
            out += ": ";
            if (items[i][k].literal) {
                out += items[i][k].text;
            } else {
                views::AppendJsonString(out, items[i][k].text);
            }
        }
        out += '}';
    }
    out += ']';
}

void AppendMachineCsv(std::string& out, const views::RecordSink::Value& value, Field field) {
    if (field != Field::edCalendar) {
        views::AppendCsvValue(out, value, field);
        return;
    }
    const std::vector<std::string> parts = value.written ? CalendarParts(value.text) : std::vector<std::string>(6);
    for (std::size_t k = 0; k < parts.size(); ++k) out += (k > 0 ? "," : "") + parts[k];
}

void AppendDisplayedJson(std::string& out, const views::RecordSink::Value& value, const views::RecordSink::Value& text,
                         Field field, const TFormatSettings& locale, bool compact) {
    if (field == Field::edCalendar) {
        AppendMachineJson(out, value, field, locale, compact);
        return;
    }
    out += "{\"value\": ";
    AppendMachineJson(out, value, field, locale);
    out += ", \"text\": ";
    if (!text.written) {
        out += "null";
    } else {
        std::string joined;
        for (const std::string& line : views::TextLines(text, field)) joined += (joined.empty() ? "" : "\n") + line;
        views::AppendJsonString(out, joined);
    }
    out += '}';
}

std::string ListCsv(Field field, const views::RecordSink::Value& value, const TFormatSettings& locale) {
    const std::vector<ListItem> items = ListItems(field, value.written ? value.lines : std::vector<std::u16string>{}, locale);
    std::string out;
    std::vector<std::string_view> keys;
    switch (field) {
        case Field::mem13: keys = {"date"}; break;
        case Field::memFind: keys = {"date", "weekday"}; break;
        case Field::memNxt: keys = {"name", "date"}; break;
        case Field::memHolidays:
        case Field::memSkippedHolidays: keys = {"date", "name"}; break;
        case Field::memQuarters: keys = {"quarter", "start", "end", "current"}; break;
        default: keys = {"text"}; break;
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k > 0) out += ',';
        views::AppendCsvCell(out, keys[k]);
    }
    out += "\r\n";
    for (const ListItem& item : items) {
        for (std::size_t k = 0; k < item.size(); ++k) {
            if (k > 0) out += ',';
            views::AppendCsvCell(out, item[k].text);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace quillory::cli
