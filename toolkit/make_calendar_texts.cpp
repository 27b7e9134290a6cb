// Writes the long-date texts of the Julian, Hebrew and civil Islamic calendars for every locale
// ICU has, as ICU's formatters make them, into a C++ table (calendar_texts.h reads it), so that a
// run showing those three calendars needs no ICU:
//   quillory_make_calendar_texts OUT.inc
// For each locale and calendar: the long date's pattern, the month and era names it uses, and
// for each number field the digits it is written in, or, where ICU writes Hebrew numerals, their
// texts for 1 to 999; and every month name of the calendars with names of their own.
// test_calendar_texts checks the table against ICU for every locale.
#include <unicode/dtfmtsym.h>
#include <unicode/rbnf.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uloc.h>
#include <unicode/uversion.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <set>
#include <vector>

#include "toolkit/world_calendar_info.h"

namespace {

// The pool of strings, each kept once.
std::vector<std::u16string> strings{u""};
std::map<std::u16string, int> stringIndex{{u"", 0}};

int Intern(const std::u16string& text) {
    const auto [it, added] = stringIndex.try_emplace(text, static_cast<int>(strings.size()));
    if (added) strings.push_back(text);
    return it->second;
}

int Intern(const icu::UnicodeString& text) {
    return Intern(std::u16string(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<std::size_t>(text.length())));
}

// Lists of string indices (digits, names, numerals), each kept once.
std::vector<std::vector<int>> lists{{}};
std::map<std::vector<int>, int> listIndex{{{}, 0}};

int InternList(const std::vector<int>& list) {
    const auto [it, added] = listIndex.try_emplace(list, static_cast<int>(lists.size()));
    if (added) lists.push_back(list);
    return it->second;
}

struct Record {
    int pattern = 0;
    int months = 0, shortMonths = 0;  // lists of names, ICU's month indices
    int era = 0, eraWide = 0;         // the names of the era the calendar's dates of the years 1..9999 are in
    int digits[3] = {0, 0, 0};        // y, M, d: a list of ten digits, or 0 where `numerals` is
    int numerals[3] = {0, 0, 0};      // y, M, d: a list of the texts of 0..999 (Hebrew numerals)
    auto key() const {
        return std::vector<int>{pattern, months, shortMonths, era, eraWide, digits[0], digits[1], digits[2], numerals[0], numerals[1], numerals[2]};
    }
};
std::vector<Record> records{Record{}};
std::map<std::vector<int>, int> recordIndex;

int NamesList(const icu::UnicodeString* names, std::int32_t count) {
    std::vector<int> list;
    for (std::int32_t i = 0; i < count; ++i) list.push_back(Intern(names[i]));
    return InternList(list);
}

int RecordOf(const std::string& locale, const char* calendar, int eraIndex) {
    const std::string name = locale + "@calendar=" + calendar;
    std::unique_ptr<icu::DateFormat> made(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, icu::Locale(name.c_str())));
    const auto* format = dynamic_cast<const icu::SimpleDateFormat*>(made.get());
    if (!format) return 0;
    Record r;
    icu::UnicodeString pattern;
    format->toPattern(pattern);
    r.pattern = Intern(pattern);
    const icu::DateFormatSymbols* symbols = format->getDateFormatSymbols();
    std::int32_t count = 0;
    const icu::UnicodeString* names = symbols->getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
    r.months = NamesList(names, count);
    names = symbols->getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::ABBREVIATED);
    r.shortMonths = NamesList(names, count);
    names = symbols->getEras(count);
    if (eraIndex < count) r.era = Intern(names[eraIndex]);
    names = symbols->getEraNames(count);
    if (eraIndex < count) r.eraWide = Intern(names[eraIndex]);
    const char16_t fields[3] = {u'y', u'M', u'd'};
    for (int f = 0; f < 3; ++f) {
        const icu::NumberFormat* number = format->getNumberFormatForField(fields[f]);
        if (!number) number = format->getNumberFormat();
        std::unique_ptr<icu::NumberFormat> copy(number->clone());
        std::vector<int> texts;
        if (dynamic_cast<const icu::RuleBasedNumberFormat*>(number)) {
            for (int n = 0; n <= 999; ++n) {
                icu::UnicodeString text;
                copy->format(static_cast<std::int32_t>(n), text);
                texts.push_back(Intern(text));
            }
            r.numerals[f] = InternList(texts);
        } else {
            copy->setGroupingUsed(false);
            for (int n = 0; n <= 9; ++n) {
                icu::UnicodeString text;
                copy->format(static_cast<std::int32_t>(n), text);
                texts.push_back(Intern(text));
            }
            r.digits[f] = InternList(texts);
        }
    }
    const auto [it, added] = recordIndex.try_emplace(r.key(), static_cast<int>(records.size()));
    if (added) records.push_back(r);
    return it->second;
}

void WriteString(std::ostream& out, const std::u16string& text) {
    out << "u\"";
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\' && c != u'?') {
            out << static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%04X", static_cast<unsigned>(c));
            out << buffer << "\" u\"";  // a hex escape ends where the literal does
        }
    }
    out << '"';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quillory_make_calendar_texts OUT.inc\n";
        return 2;
    }
    // The locales ICU lists. A name it does not (the C locale) reads as ICU falls back at the time
    // of the run, and is left to ICU.
    std::vector<std::string> locales;
    for (std::int32_t i = 0; i < uloc_countAvailable(); ++i) locales.emplace_back(uloc_getAvailable(i));
    std::map<std::string, std::array<int, 3>> table;
    for (const std::string& locale : locales) {
        // The eras: the Julian dates of the years 1..9999 are AD (ICU's era 1), the others in era 0.
        table[locale] = {RecordOf(locale, "gregorian", 1), RecordOf(locale, "hebrew", 0), RecordOf(locale, "islamic-civil", 0)};
    }

    // The month names the date reader looks other calendars' dates up by, in any locale (and root,
    // where a locale ICU does not list falls back): a name of none of them needs no ICU.
    std::set<std::u16string> monthNames;
    locales.emplace_back("root");
    for (const std::string& locale : locales) {
        for (const char* calendar : {"hebrew", "islamic-civil", "persian", "coptic", "ethiopic", "indian"}) {
            const std::string name = locale + "@calendar=" + calendar;
            std::unique_ptr<icu::DateFormat> made(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, icu::Locale(name.c_str())));
            const auto* format = dynamic_cast<const icu::SimpleDateFormat*>(made.get());
            if (!format) return 1;
            for (const auto context : {icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::STANDALONE}) {
                for (const auto width : {icu::DateFormatSymbols::WIDE, icu::DateFormatSymbols::ABBREVIATED}) {
                    std::int32_t count = 0;
                    const icu::UnicodeString* months = format->getDateFormatSymbols()->getMonths(count, context, width);
                    for (std::int32_t i = 0; i < count; ++i) {
                        const std::u16string_view text(reinterpret_cast<const char16_t*>(months[i].getBuffer()),
                                                       static_cast<std::size_t>(months[i].length()));
                        monthNames.insert(quillory::FoldedMonthName(text));
                    }
                }
            }
        }
    }

    std::vector<int> monthNameIndices;  // in the order of the names' code units
    for (const std::u16string& name : monthNames) monthNameIndices.push_back(Intern(name));

    // The table's indices are 16 bits wide.
    if (strings.size() > 65535 || lists.size() > 65535 || records.size() > 65535) {
        std::cerr << "quillory_make_calendar_texts: more texts than 16-bit indices reach\n";
        return 1;
    }
    std::ofstream out(argv[1]);
    out << "// Made by quillory_make_calendar_texts from ICU " << U_ICU_VERSION << "; not kept in the repository.\n";
    // The texts one after another in one array, each known by its start and length: offsets need
    // no relocation when the program is loaded, as pointers would.
    out << "inline constexpr char16_t kTextPool[] =\n";
    std::size_t offset = 0;
    std::vector<std::size_t> offsets;
    for (const std::u16string& s : strings) {
        offsets.push_back(offset);
        offset += s.size();
        if (s.empty()) continue;
        out << "    ";
        WriteString(out, s);
        out << "\n";
    }
    out << "    u\"\";\n";
    out << "inline constexpr TextList kTextAt[] = {\n";
    for (std::size_t i = 0; i < strings.size(); ++i) out << "    {" << offsets[i] << ", " << strings[i].size() << "},\n";
    out << "};\n";
    // The lists, one after another in one array, each known by its start and length.
    std::vector<std::size_t> starts;
    out << "inline constexpr std::uint16_t kTextLists[] = {\n";
    std::size_t at = 0;
    for (const auto& list : lists) {
        starts.push_back(at);
        out << "   ";
        for (int i : list) out << ' ' << i << ',';
        out << '\n';
        at += list.size();
    }
    out << "};\n";
    out << "inline constexpr TextList kTextListAt[] = {\n";
    for (std::size_t i = 0; i < lists.size(); ++i) out << "    {" << starts[i] << ", " << lists[i].size() << "},\n";
    out << "};\n";
    out << "inline constexpr TextRecord kTextRecords[] = {\n";
    for (const Record& r : records) {
        out << "    {" << r.pattern << ", " << r.months << ", " << r.shortMonths << ", " << r.era << ", " << r.eraWide << ", {"
            << r.digits[0] << ", " << r.digits[1] << ", " << r.digits[2] << "}, {" << r.numerals[0] << ", " << r.numerals[1]
            << ", " << r.numerals[2] << "}},\n";
    }
    out << "};\n";
    out << "// By name, in byte order: the records of the Julian, Hebrew and civil Islamic calendars; the\n"
           "// names one after another in kLocaleNamePool.\n";
    std::string namePool;
    out << "inline constexpr LocaleTexts kLocaleTexts[] = {\n";
    for (const auto& [name, r] : table) {
        out << "    {" << namePool.size() << ", " << name.size() << ", {" << r[0] << ", " << r[1] << ", " << r[2] << "}},\n";
        namePool += name;
    }
    out << "};\n";
    if (namePool.size() > 65535) {
        std::cerr << "quillory_make_calendar_texts: more locale names than 16-bit offsets reach\n";
        return 1;
    }
    out << "inline constexpr char kLocaleNamePool[] = \"" << namePool << "\";\n";
    out << "// The month names, folded as the date reader folds them, in the order of their code units.\n";
    out << "inline constexpr std::uint16_t kCalendarMonthNames[] = {\n";
    for (int i : monthNameIndices) out << "    " << i << ",\n";
    out << "};\n";
    return out ? 0 : 1;
}
