// Writes the locale table (services/locale_table.cpp includes it): for every locale of Qt's data
// what the command line takes from QLocale, and what is needed to find a locale by name as QLocale
// does. Run at build time; the records come from FormatSettingsFromLocale itself, so the rules
// that turn Qt's patterns into ours live in one place.
//
// Usage: quillory_locale_table_generator OUTPUT-FILE
//
// Qt's private locale data gives the three tables QLocale's name matching walks (the likely
// subtags, the first locale of each language, the ids of each locale); the codes come through
// Qt's public API. Every assumption the runtime copy of the matching makes is checked here, and
// the program fails rather than write a table that would differ from Qt.

#include <QLocale>
#include <QtCore/private/qlocale_p.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/user_locale.h"

QT_BEGIN_NAMESPACE
#include <QtCore/private/qlocale_data_p.h>
QT_END_NAMESPACE

using quillory::TFormatSettings;

namespace {

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "quillory_locale_table_generator: %s\n", why.c_str());
    std::exit(1);
}

// All texts, each once; an id is its place in the order of first use.
class TextPool {
public:
    unsigned id(const std::u16string& text) {
        const auto [it, added] = ids_.try_emplace(text, static_cast<unsigned>(texts_.size()));
        if (added) texts_.push_back(text);
        return it->second;
    }
    unsigned id(const QString& text) { return id(text.toStdU16String()); }
    const std::vector<std::u16string>& texts() const { return texts_; }

private:
    std::map<std::u16string, unsigned> ids_;
    std::vector<std::u16string> texts_;
};

// What the date and time category of a locale gives (LC_TIME): every text of the record but the
// era's name, and the first day of the week.
struct TimePart {
    std::vector<unsigned> texts;  // kTimeTexts of them, in the order below
    char16_t dateSeparator = 0;
    char16_t timeSeparator = 0;
    int firstDayOfWeek = 0;
    auto operator<=>(const TimePart&) const = default;
};

constexpr int kTimeTexts = 6 + 12 + 12 + 7 + 7;

TimePart timePartOf(const TFormatSettings& fs, int firstDayOfWeek, TextPool& pool) {
    TimePart part;
    for (const std::u16string* s : {&fs.ShortDateFormat, &fs.LongDateFormat, &fs.ShortTimeFormat, &fs.LongTimeFormat,
                                    &fs.TimeAMString, &fs.TimePMString})
        part.texts.push_back(pool.id(*s));
    for (int m = 1; m <= 12; ++m) part.texts.push_back(pool.id(fs.ShortMonthNames[m]));
    for (int m = 1; m <= 12; ++m) part.texts.push_back(pool.id(fs.LongMonthNames[m]));
    for (int d = 1; d <= 7; ++d) part.texts.push_back(pool.id(fs.ShortDayNames[d]));
    for (int d = 1; d <= 7; ++d) part.texts.push_back(pool.id(fs.LongDayNames[d]));
    part.dateSeparator = fs.DateSeparator;
    part.timeSeparator = fs.TimeSeparator;
    part.firstDayOfWeek = firstDayOfWeek;
    return part;
}

struct LocaleRow {
    unsigned time = 0;  // index into the time parts
    char16_t decimal = 0, group = 0;
    unsigned era = 0, name = 0, language = 0, territory = 0;
    unsigned workingDays = 0;  // bit 0 = Monday .. bit 6 = Sunday
};

unsigned workingBits(const QLocale& locale) {
    unsigned bits = 0;
    for (const Qt::DayOfWeek day : locale.weekdays()) bits |= 1u << (day - 1);
    return bits;
}

std::string literal(const std::u16string& text) {
    std::string out = "u\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            fail("a lone surrogate in Qt's locale data");
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != u'?') {
            out += static_cast<char>(c);
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\U%08X", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out + "\"";
}

std::string code3(const QString& code) {
    if (code.size() < 2 || code.size() > 3) fail("a code of unexpected length: " + code.toStdString());
    return code.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) fail("usage: quillory_locale_table_generator OUTPUT-FILE");

    // The system locale of this process stands in for a locale Qt cannot name: the C locale's
    // dates and numbers under a language that is not C (LC_TIME=C with LANG=en_US), which the
    // record takes over where QLocale("C") itself gives nothing. Set before Qt reads it.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(name);
    setenv("LANG", "en_US", 1);
    setenv("LC_TIME", "C", 1);
    setenv("LC_NUMERIC", "C", 1);
    const QLocale cUnderEnglish = QLocale::system();
    if (cUnderEnglish.language() != QLocale::English || cUnderEnglish.dateFormat(QLocale::ShortFormat) !=
                                                             QLocale::c().dateFormat(QLocale::ShortFormat))
        fail("the system locale did not follow LANG and LC_TIME");

    constexpr std::size_t count = std::size(locale_data) - 1;  // the last row ends the table
    if (QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory).size() !=
        static_cast<qsizetype>(count))
        fail("matchingLocales and the locale data disagree on the number of locales");

    TextPool pool;
    std::vector<TimePart> times;
    std::map<TimePart, unsigned> timeIds;
    auto timeId = [&](const TimePart& part) {
        const auto [it, added] = timeIds.try_emplace(part, static_cast<unsigned>(times.size()));
        if (added) times.push_back(part);
        return it->second;
    };

    std::vector<LocaleRow> rows;
    for (std::size_t i = 0; i < count; ++i) {
        const QLocaleId id = locale_data[i].id();
        const QLocale locale = i == 0 ? QLocale::c()
                                      : QLocale(QLocale::Language(id.language_id), QLocale::Script(id.script_id),
                                                QLocale::Territory(id.territory_id));
        if (locale.language() != id.language_id || locale.script() != id.script_id ||
            locale.territory() != id.territory_id)
            fail("locale " + std::to_string(i) + " is not found by its own ids");
        if ((locale.language() == QLocale::C) != (i == 0)) fail("a C locale other than the first");
        const TFormatSettings fs = quillory::services::FormatSettingsFromLocale(i == 0 ? cUnderEnglish : locale);
        LocaleRow row;
        row.time = timeId(timePartOf(fs, locale.firstDayOfWeek(), pool));
        row.decimal = fs.DecimalSeparator;
        row.group = fs.ThousandSeparator;
        row.era = pool.id(fs.EraName);
        row.name = pool.id(locale.name());
        row.language = pool.id(QLocale::languageToCode(locale.language()));
        row.territory = pool.id(QLocale::territoryToCode(locale.territory()));
        row.workingDays = workingBits(locale);
        rows.push_back(row);
    }
    if (QLocale::c().firstDayOfWeek() != cUnderEnglish.firstDayOfWeek())
        fail("the C locale's first day of the week differs under a language");

    // The language codes QLocale reads: every two- and three-letter code, in small letters (Qt
    // folds the case of the name), ISO 639-1, -2 and -3 and the legacy ones alike.
    std::vector<std::pair<std::string, unsigned>> languageCodes;
    std::string code;
    for (int length = 2; length <= 3; ++length) {
        code.assign(static_cast<std::size_t>(length), 'a');
        for (;;) {
            const QString text = QString::fromLatin1(code);
            const QLocale::Language language = QLocale::codeToLanguage(text);
            if (QLocale::codeToLanguage(text.toUpper()) != language) fail("language codes are not case-blind");
            if (language != QLocale::AnyLanguage) languageCodes.emplace_back(code, language);
            int k = length - 1;
            while (k >= 0 && code[static_cast<std::size_t>(k)] == 'z') code[static_cast<std::size_t>(k--)] = 'a';
            if (k < 0) break;
            ++code[static_cast<std::size_t>(k)];
        }
    }
    std::sort(languageCodes.begin(), languageCodes.end());
    // Every script code of Qt's list (the first, "Zzzz", stands for none), with the id Qt gives
    // it: Qt reads a tag as a script when it is in the list, and its id through codeToScript.
    constexpr std::size_t scriptCount = (sizeof(script_code_list) - 1) / 4;
    std::vector<std::pair<std::string, unsigned>> scriptCodes;
    for (std::size_t s = 0; s < scriptCount; ++s) {
        const std::string c(reinterpret_cast<const char*>(script_code_list) + 4 * s, 4);
        scriptCodes.emplace_back(c, QLocale::codeToScript(QString::fromLatin1(c)));
        if (s > 0 && s < QLocale::LastScript && QLocale::scriptToCode(QLocale::Script(s)).toStdString() != c)
            fail("script code " + c);
    }
    std::vector<std::pair<std::string, unsigned>> territoryCodes;
    for (int t = 1; t <= QLocale::LastTerritory; ++t) {
        const QString c = QLocale::territoryToCode(QLocale::Territory(t));
        if (c.isEmpty()) continue;
        if (QLocale::codeToTerritory(c) != t || QLocale::codeToTerritory(c.toLower()) != t)
            fail("territory code " + c.toStdString());
        territoryCodes.emplace_back(code3(c), t);
    }
    std::sort(territoryCodes.begin(), territoryCodes.end());

    std::ofstream out(argv[1], std::ios::binary);
    out << "// Generated by quillory_locale_table_generator from Qt " << qVersion()
        << "'s locale data; not to be edited.\n\n";
    out << "constexpr int kLocaleCount = " << count << ";\n";
    out << "constexpr int kTimeTexts = " << kTimeTexts << ";\n\n";

    out << "// Every text, one after another; text i runs from kTextStart[i] to kTextStart[i + 1].\n";
    out << "constexpr char16_t kText[] =\n";
    std::vector<std::size_t> starts{0};
    {
        std::string line;
        for (const std::u16string& t : pool.texts()) {
            starts.push_back(starts.back() + t.size());
            line += literal(t) + " ";
            if (line.size() > 100) {
                out << "    " << line << "\n";
                line.clear();
            }
        }
        out << "    " << line << "u\"\";\n";
    }
    // Offsets in 16 bits while the texts fit, halving the table of them.
    out << "constexpr std::" << (starts.back() <= 0xFFFF ? "uint16_t" : "uint32_t") << " kTextStart[] = {";
    for (std::size_t i = 0; i < starts.size(); ++i) out << (i % 16 ? " " : "\n    ") << starts[i] << ",";
    out << "\n};\n\n";

    out << "constexpr TimePart kTimeParts[] = {\n";
    for (const TimePart& p : times) {
        out << "    {{";
        for (unsigned t : p.texts) out << t << ",";
        out << "}, " << unsigned(p.dateSeparator) << ", " << unsigned(p.timeSeparator) << ", " << p.firstDayOfWeek
            << "},\n";
    }
    out << "};\n\n";

    out << "// In the order of Qt's locale data, so that an index of Qt's is an index here.\n";
    out << "constexpr LocaleRow kLocales[] = {\n";
    for (std::size_t i = 0; i < count; ++i) {
        const LocaleRow& r = rows[i];
        const QLocaleId id = locale_data[i].id();
        out << "    {" << r.time << ", " << unsigned(r.decimal) << ", " << unsigned(r.group) << ", " << r.era << ", "
            << r.name << ", " << r.language << ", " << r.territory << ", " << r.workingDays << ", {"
            << id.language_id << ", " << id.script_id << ", " << id.territory_id << "}},\n";
    }
    out << "};\n\n";

    out << "// The first locale of each language (0, the C locale, for a language without one).\n";
    out << "constexpr std::uint16_t kFirstOfLanguage[] = {";
    for (std::size_t i = 0; i < std::size(locale_index); ++i)
        out << (i % 16 ? " " : "\n    ") << locale_index[i] << ",";
    out << "\n};\n\n";

    out << "// CLDR's likely subtags as Qt keeps them: key, value, key, value ...\n";
    out << "constexpr LocaleId kLikelySubtags[] = {";
    for (std::size_t i = 0; i < std::size(likely_subtags); ++i) {
        const QLocaleId& id = likely_subtags[i];
        out << (i % 4 ? " " : "\n    ") << "{" << id.language_id << ", " << id.script_id << ", " << id.territory_id
            << "},";
    }
    out << "\n};\n\n";

    out << "constexpr CodeId kLanguageCodes[] = {";
    for (std::size_t i = 0; i < languageCodes.size(); ++i)
        out << (i % 6 ? " " : "\n    ") << "{\"" << languageCodes[i].first << "\", " << languageCodes[i].second << "},";
    out << "\n};\n\n";
    out << "constexpr CodeId kTerritoryCodes[] = {";
    for (std::size_t i = 0; i < territoryCodes.size(); ++i)
        out << (i % 6 ? " " : "\n    ") << "{\"" << territoryCodes[i].first << "\", " << territoryCodes[i].second
            << "},";
    out << "\n};\n\n";
    out << "// In Qt's order of scripts, each with the id Qt reads it as.\n";
    out << "constexpr CodeId kScriptCodes[] = {";
    for (std::size_t i = 0; i < scriptCodes.size(); ++i)
        out << (i % 6 ? " " : "\n    ") << "{\"" << scriptCodes[i].first << "\", " << scriptCodes[i].second << "},";
    out << "\n};\n";
    if (!out) fail(std::string("cannot write ") + argv[1]);
    return 0;
}
