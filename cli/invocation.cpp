/*
 * Turns parsed options into what a subcommand needs to run, and prints its result. EnvironmentFrom
 * settles the locale, reads the settings once, and lets options override saved values, which in
 * turn stand ahead of locale defaults. OutputFormFrom picks the form, and the argument helpers
 * read dates and numbers, raising an error that quotes the text at fault. PrintSheet ends a run by
 * writing either the messages or the facts, never both.
 */
#include "cli/invocation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "cli/output.h"
#include "cli/saved_settings.h"
#include "cli/sheet_rows.h"
#include "datetime/clock.h"
#include "datetime/errors.h"
#include "datetime/format_settings.h"
#include "services/ini_file.h"
#include "services/locale_table.h"
#include "services/settings.h"
#include "services/settings_path.h"
#include "services/system_time_zone.h"
#include "services/unicode_text.h"
#include "datetime/utf8.h"

namespace quillory::cli {
namespace {

constexpr std::string_view kFormat = "format";
constexpr std::string_view kLocale = "locale";
constexpr std::string_view kText = "text";
constexpr std::string_view kCsv = "csv";
constexpr std::string_view kJson = "json";
constexpr std::string_view kJsonLines = "json-lines";

services::LocaleFacts LocaleNamed(const Arguments& parser) {
    if (!parser.isSet(kLocale)) return services::SystemLocaleFacts();
    const std::string name = parser.value(kLocale);
    services::LocaleFacts locale = services::LocaleFactsNamed(name);
    // A name the table does not know gives the C locale.
    const bool asked = name == "C" || name == "POSIX";
    // The lookup reports an unknown name only by falling back to the C locale, so that result is
    // an error unless the user asked for C or POSIX by name.
    if (locale.isC && !asked) throw UsageError("unknown locale '" + name + "'");
    return locale;
}

// An entry of the date-format list (0 to 10) or a pattern of its own.
std::u16string DisplayFormatOf(const Arguments& parser, const SavedSettings& saved) {
    if (!parser.isSet(kFormat)) return EntryPattern(saved.dateFormat, saved);
    const std::string value = parser.value(kFormat);
    bool isNumber = !value.empty();
    // Only a value made wholly of digits is taken as a list entry; one other character, as in
    // "yyyy", makes it a pattern.
    for (char c : value) isNumber = isNumber && c >= '0' && c <= '9';
    if (!isNumber) return FromUtf8(value);
    // Values of three or more digits become -1 without being converted, so "100" gets the usage
    // error below and a very long number cannot make std::stoi throw.
    const int entry = value.size() <= 2 ? std::stoi(value) : -1;
    if (entry < 0 || entry > kCustomFormatIndex) {
        throw UsageError("--format takes an entry of the date-format list (0 to 10) or a pattern");
    }
    return EntryPattern(entry, saved);
}

// Settings that cannot be read would change the counts without a word: one line names them.
void WarnOfUnreadSettings(const std::filesystem::path& file, const services::Settings& settings) {
    // An empty path means there is no settings file, which is no reason for a warning.
    if (file.empty()) return;
    const std::u16string path = services::DecodeUtf8(file.native());
    if (settings.fileUnreadable()) {  // as the one reading found it
        PrintError(u"quillory: warning: " + path + u" cannot be read; its settings are not used");
        return;
    }
    const services::UnreadLines& unread = settings.holidaysRead().unread;
    if (unread.empty()) return;
    constexpr std::size_t kNamed = 3;
    const auto decimal = [](std::size_t n) { return services::DecimalText(static_cast<long long>(n)); };
    std::u16string line = u"quillory: warning: " + decimal(unread.count) + u" line(s) of [Holidays] in " + path +
                          u" cannot be read and are left out: ";
    // The list of kept lines may be shorter than the count, so both limits apply. With five unread
    // lines and three of them named, the message ends in "2 more".
    const std::size_t named = std::min(kNamed, unread.first.size());
    for (std::size_t i = 0; i < named; ++i) {
        const std::u16string_view shown = unread.first[i].line;
        const std::u16string text = shown.size() > 60 ? std::u16string(shown.substr(0, 60)) + u'\u2026' : std::u16string(shown);
        line += (i > 0 ? u"; " : u"") + text + u" (" + unread.first[i].why + u')';
    }
    if (unread.count > named) line += u"; " + decimal(unread.count - named) + u" more";
    // Line breaks taken over from the quoted text would split the warning, so they become blanks.
    std::ranges::replace(line, u'\n', u' ');
    PrintError(line);
}

}  // namespace

Environment EnvironmentFrom(const Arguments& parser) {
    // The locale is settled first because the steps below draw defaults from it; an unknown
    // --locale therefore ends the run before the settings are read.
    const services::LocaleFacts locale = LocaleNamed(parser);
    // The one reading of the settings file in a run.
    const std::filesystem::path file = services::ExistingSettingsFile();
    services::Settings settings = services::ReadSettingsFile(file);
    WarnOfUnreadSettings(file, settings);
    // Must come before SavedSettingsOf and WorkCalendarFrom, which both read these settings and
    // would otherwise not have the locale's working week as the default.
    settings.setDefaultWorkingWeek(locale.workingWeek);
    const SavedSettings saved = SavedSettingsOf(settings);
    Environment env;
    env.locale = locale.record;
    env.localeName = locale.name;
    env.displayFormat = DisplayFormatOf(parser, saved);
    env.now = NowValue();
    env.zone = std::make_shared<const services::SystemTimeZone>(env.locale);
    // A saved value of 0 stands for no choice, and the locale's first day is used instead.
    env.firstDayOfWeek = saved.firstDayOfWeek != 0 ? saved.firstDayOfWeek : locale.firstDayOfWeek;
    env.work = WorkCalendarFrom(parser, settings);
    // The locale's own calendars are used only when it has a name and the user has stored no list;
    // a stored list wins over the locale.
    env.calendars = env.localeName.empty() || settings.stored(services::Setting::CalendarsShown)
                        ? CalendarsOfList(services::EncodeUtf8(settings.text(services::Setting::CalendarsShown)))
                        : LocaleCalendars(env.localeName);
    // A key that names no calendar, or one that is not Islamic, leaves env.islamic at its initial
    // value.
    if (const std::optional<WorldCalendar> islamic =
            CalendarOfKey(services::EncodeUtf8(settings.text(services::Setting::CalendarsIslamic)));
        islamic && IsIslamic(*islamic)) {
        env.islamic = *islamic;
    }
    env.calendarBook = std::make_shared<CalendarBook>(env.localeName.empty() ? "en" : env.localeName);
    return env;
}

// Walks the whole table even after a match, so that a second form option is noticed and refused.
// With none of them set the form is Text.
OutputForm OutputFormFrom(const Arguments& parser) {
    const struct {
        std::string_view option;
        OutputForm form;
    } forms[] = {{kText, OutputForm::Text}, {kCsv, OutputForm::Csv}, {kJson, OutputForm::Json},
                 {kJsonLines, OutputForm::JsonLines}};
    bool chosen = false;
    OutputForm form = OutputForm::Text;
    for (const auto& f : forms) {
        if (!parser.isSet(f.option)) continue;
        if (chosen) throw UsageError("choose one of --text, --csv, --json and --json-lines");
        chosen = true;
        form = f.form;
    }
    return form;
}

DateReading ReadDateArgument(std::string_view text, const Environment& env) { return ReadDateArgument(text, ReaderContextOf(env)); }

DateReading ReadDateArgument(std::string_view text, const DateReaderContext& context) {
    const std::u16string wide = FromUtf8(text);
    try {
        return ReadDate(wide, context);
    } catch (const DateReadError& e) {
        // The argument is put in front of the message, so the user sees which one failed when
        // there are several. The column is passed on unchanged.
        throw DateReadError(u"'" + wide + u"': " + e.message(), e.column());
    }
}

// A missing option gives 0 without a range check, even where low is above 0, so a caller for whom
// 0 is a valid value cannot tell the two apart by the result.
double NumberOption(const Arguments& parser, std::string_view name, double low, double high) {
    if (!parser.isSet(name)) return 0;
    // Whole numbers only: 1.5 days would be cut to 1 without a word.
    const std::string text = parser.value(name);
    bool ok = !text.empty();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A sign counts only in first place and with something after it: "-3" passes, while "-",
        // "3-" and "1.5" do not.
        ok = ok && ((text[i] >= '0' && text[i] <= '9') || (i == 0 && (text[i] == '-' || text[i] == '+') && text.size() > 1));
    }
    const double value = ok ? std::strtod(text.c_str(), nullptr) : 0;
    // A digit string too long for any range becomes a huge or infinite double and fails the upper
    // bound, so no separate overflow check is needed.
    if (!ok || !(value >= low && value <= high)) {
        throw UsageError("--" + std::string(name) + " takes a whole number from " + std::to_string(static_cast<long>(low)) +
                         " to " + std::to_string(static_cast<long>(high)) + ", not '" + text + "'");
    }
    return value;
}

std::string JoinedArguments(std::span<const std::string> arguments) {
    std::string joined;
    for (std::size_t i = 0; i < arguments.size(); ++i) joined += (i == 0 ? "" : " ") + arguments[i];
    return joined;
}

bool IsStream(std::span<const std::string> arguments) { return arguments.size() == 1 && arguments.front() == "-"; }

int PrintSheet(const Invocation& run, const views::RecordSink& values, std::span<const views::Field> facts,
               const views::RecordSink* machine) {
    // Messages are looked at before any form is chosen, so a run with a failed input check writes
    // no part of a sheet to the standard output.
    if (!values.messages().empty()) {
        for (const std::u16string& message : values.messages()) PrintError(message);
        return 1;
    }
    // Text is left out here because it is written from values even when machine facts are given.
    // JsonLines is accepted on this path only; without machine it reaches the usage error in the
    // switch.
    if (machine && run.form != OutputForm::Text) {
        const std::vector<Column> columns = ColumnsOf(facts);
        WriteOut(AnswerSheet(AnswerFormOf(run), columns, {*machine, &values}, run.env.locale));
        return 0;
    }
    views::SheetForm form = views::SheetForm::Text;
    switch (run.form) {
        case OutputForm::Text: form = views::SheetForm::Text; break;
        case OutputForm::Csv: form = views::SheetForm::Csv; break;
        case OutputForm::Json: form = views::SheetForm::Json; break;
        case OutputForm::JsonLines: throw UsageError("--json-lines goes with --from and --to, --fields or -");
    }
    WriteOut(views::WriteSheet(form, values, facts, run.env.locale));
    return 0;
}

void PrintError(std::u16string_view message) {
    // The line break is joined on first, so that message and break go out in a single write.
    const std::string line = ToUtf8(message) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace quillory::cli
