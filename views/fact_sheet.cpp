/*
 * Writes recorded field values as aligned text, CSV or JSON, all by appending to one UTF-8 string.
 * FactsOf picks the fields, WriteSheet chooses the form, and the writer for that form asks InfoOf
 * for each field's key, caption and kind, which decides the member of the value that is read. The
 * CSV and JSON pieces check for themselves whether a value was written; the text form filters
 * unwritten values before it calls TextLines.
 */
#include "views/fact_sheet.h"

#include <algorithm>

#include "datetime/errors.h"
#include "datetime/utf8.h"

namespace quillory::views {
namespace {

bool NeedsCsvQuotes(std::string_view text) { return text.find_first_of(",\"\r\n") != std::string_view::npos; }

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, the whole text.
bool IsJsonNumber(std::string_view s) {
    // One index moves through the text and each part must start where the last one stopped. "0.5"
    // passes, while "007" fails on its leading zero and "1." on the missing fraction digits.
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    if (i < s.size() && s[i] == '-') ++i;
    const std::size_t start = i;
    const std::size_t whole = digits();
    if (whole == 0 || (whole > 1 && s[start] == '0')) return false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (digits() == 0) return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    // Anything left over, as the "a" in "12a", makes the whole text no number.
    return i == s.size();
}

// The line feed between two lines is among the characters that make AppendCsvCell quote, so a memo
// of several lines stays one cell.
std::string JoinLines(const std::vector<std::u16string>& lines) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined += '\n';
        joined += ToUtf8(lines[i]);
    }
    return joined;
}

// Characters, not bytes: captions and values may hold letters beyond ASCII.
std::size_t Width(std::string_view utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter
    // such as "ä" counts once.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void WriteText(std::string& out, const RecordSink& values, std::span<const Field> facts) {
    // The written facts of each place under its heading, the values in one column for all.
    std::vector<std::pair<Place, std::vector<CaptionedValue>>> places;
    for (Field field : facts) {
        if (!values[field].written) continue;
        const Place place = InfoOf(field).place;
        // Only the last group is compared, so the facts of one place must be adjacent, as FactsOf
        // returns them; otherwise a heading would appear twice.
        if (places.empty() || places.back().first != place) places.emplace_back(place, std::vector<CaptionedValue>{});
        places.back().second.push_back({InfoOf(field).caption, TextLines(values[field], field)});
    }
    // The widest caption of all the places sets the column, so it must be known before the first
    // line is written.
    std::size_t column = 0;
    for (const auto& [place, captioned] : places) column = std::max(column, ValueColumnFor(captioned));
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (i > 0) out += '\n';
        out += kPlaceHeadings[static_cast<std::size_t>(places[i].first)];
        out += '\n';
        AppendCaptionedLines(out, places[i].second, column, "  ");
    }
}

void WriteCsv(std::string& out, const RecordSink& values, std::span<const Field> facts) {
    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (i > 0) out += ',';
        AppendCsvCell(out, InfoOf(facts[i]).key);
    }
    out += "\r\n";
    // Runs over the same span as the header row, and an unwritten fact still gets its comma, so
    // that values stay under their keys.
    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (i > 0) out += ',';
        AppendCsvValue(out, values[facts[i]], facts[i]);
    }
    out += "\r\n";
}

void WriteJson(std::string& out, const RecordSink& values, std::span<const Field> facts,
               const TFormatSettings& locale) {
    out += '{';
    for (std::size_t i = 0; i < facts.size(); ++i) {
        out += i > 0 ? ",\n  " : "\n  ";
        AppendJsonString(out, InfoOf(facts[i]).key);
        out += ": ";
        AppendJsonValue(out, values[facts[i]], facts[i], locale);
    }
    // Without facts the opening brace is closed at once, giving "{}" and a line end.
    out += facts.empty() ? "}\n" : "\n}\n";
}

}  // namespace

std::vector<Field> FactsOf(std::span<const Place> places) {
    std::vector<Field> facts;
    // Walking the table instead of `places` gives table order whatever the order of `places`, and
    // a place named twice adds its facts once.
    for (const FieldInfo& info : kFields) {
        if (IsFact(info.field) && std::find(places.begin(), places.end(), info.place) != places.end()) {
            facts.push_back(info.field);
        }
    }
    return facts;
}

// Only JSON needs the locale, to read number texts; the other forms copy the texts as they stand.
std::string WriteSheet(SheetForm form, const RecordSink& values, std::span<const Field> facts,
                       const TFormatSettings& locale) {
    std::string out;
    switch (form) {
        case SheetForm::Text: WriteText(out, values, facts); break;
        case SheetForm::Csv: WriteCsv(out, values, facts); break;
        case SheetForm::Json: WriteJson(out, values, facts, locale); break;
    }
    return out;
}

void AppendCsvCell(std::string& out, std::string_view utf8) {
    if (!NeedsCsvQuotes(utf8)) {
        out += utf8;
        return;
    }
    out += '"';
    for (char c : utf8) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendJsonString(std::string& out, std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : utf8) {
        // Where char is signed, the bytes of letters beyond ASCII are negative and would pass the
        // test for control characters; as unsigned values they are copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

bool AppendJsonNumber(std::string& out, std::u16string_view text, const TFormatSettings& locale) {
    // Built apart from `out`, so that a text that fails leaves `out` untouched and the caller can
    // still write it as a string. With "." for thousands and "," for decimals, "-8.760,5" becomes
    // -8760.5.
    std::string number;
    for (char16_t c : text) {
        // A separator of zero matches nothing, and if both separators are the same character it is
        // read as the decimal one.
        if (c == locale.ThousandSeparator && c != u'\0' && c != locale.DecimalSeparator) continue;
        if (c == locale.DecimalSeparator && c != u'\0') {
            number += '.';
        } else if (c < 0x80) {
            number += static_cast<char>(c);
        } else {
            return false;
        }
    }
    if (!IsJsonNumber(number)) return false;
    out += number;
    return true;
}

void AppendCsvValue(std::string& out, const RecordSink::Value& value, Field field) {
    // An unwritten value and an empty text both give an empty cell; JSON tells them apart as null
    // and "".
    if (!value.written) return;
    switch (InfoOf(field).kind) {
        case FieldKind::Check: out += value.checked ? "true" : "false"; break;
        case FieldKind::Lines: AppendCsvCell(out, JoinLines(value.lines)); break;
        case FieldKind::Number: out += std::to_string(value.number); break;
        case FieldKind::Text: AppendCsvCell(out, ToUtf8(value.text)); break;
    }
}

void AppendJsonValue(std::string& out, const RecordSink::Value& value, Field field, const TFormatSettings& locale) {
    if (!value.written) {
        out += "null";
        return;
    }
    switch (InfoOf(field).kind) {
        case FieldKind::Check: out += value.checked ? "true" : "false"; break;
        case FieldKind::Number: out += std::to_string(value.number); break;
        case FieldKind::Lines:
            out += '[';
            for (std::size_t i = 0; i < value.lines.size(); ++i) {
                if (i > 0) out += ", ";
                AppendJsonString(out, ToUtf8(value.lines[i]));
            }
            out += ']';
            break;
        case FieldKind::Text:
            // A fact marked as a number falls back to a string when its text does not read as one,
            // so the key always gets a value.
            if (!InfoOf(field).number || !AppendJsonNumber(out, value.text, locale)) {
                AppendJsonString(out, ToUtf8(value.text));
            }
            break;
    }
}

// Does not look at `written`: an unwritten check mark would read as yes or no, so callers must
// test that first.
std::vector<std::string> TextLines(const RecordSink::Value& value, Field field) {
    switch (InfoOf(field).kind) {
        case FieldKind::Check: return {value.checked ? "yes" : "no"};
        case FieldKind::Number: return {std::to_string(value.number)};
        case FieldKind::Lines: {
            std::vector<std::string> lines;
            for (const std::u16string& line : value.lines) lines.push_back(ToUtf8(line));
            return lines;
        }
        case FieldKind::Text: break;
    }
    return {ToUtf8(value.text)};
}

std::size_t ValueColumnFor(std::span<const CaptionedValue> values) {
    std::size_t widest = 0;
    for (const CaptionedValue& v : values) widest = std::max(widest, Width(v.caption));
    return widest + 2;
}

void AppendCaptionedLines(std::string& out, std::span<const CaptionedValue> values, std::size_t valueColumn,
                          std::string_view indent) {
    for (const CaptionedValue& v : values) {
        out += indent;
        out += v.caption;
        out += ':';
        for (std::size_t i = 0; i < v.lines.size(); ++i) {
            // The first line already holds the caption and its colon; further lines have only the
            // indent and are padded over the full column.
            const std::size_t used = i == 0 ? Width(v.caption) + 1 : 0;
            if (i > 0) out += indent;
            // With captions "Date" and "Short Date" the column is 12, so "Date:" gets 7 blanks and
            // "Short Date:" gets 1. The test keeps the unsigned difference from wrapping when a
            // caller's column is too narrow, and leaves one blank.
            out.append(valueColumn > used ? valueColumn - used : 1, ' ');
            out += v.lines[i];
            out += '\n';
        }
        // Line ends are written with the value lines, so an empty memo needs its own after the
        // caption.
        if (v.lines.empty()) out += '\n';
    }
}

}  // namespace quillory::views
