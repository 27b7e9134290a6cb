/*
 * Describes the command line as tables and feeds them to the argument parser. A row of
 * kSubcommands ties a name to its arguments, its short and long help, its options and the function
 * that runs it. OptionDescription completes an option's help with its accepted values, AddOptions
 * registers rows with the parser, and AddCommonOptions does so for the options the subcommands
 * share. The tables are constants of static lifetime, so the spans handed out stay valid for the
 * whole run.
 */
#include "cli/subcommands.h"

#include "cli/work_calendar.h"
#include "toolkit/world_calendars.h"

namespace quillory::cli {
namespace {

// Shared by the option's row and the comparison in AddCommonOptions. If the two differed, the
// option would no longer be left out for subcommands that do not give rows.
constexpr std::string_view kRowsOnly = "json-lines";

// Gives "0" to "10", the eleven entries that the text of --format also names. The bound is written
// out by hand, so a longer format list needs a change both here and in that text.
std::vector<std::string> FormatEntries() {
    std::vector<std::string> entries;
    for (int i = 0; i <= 10; ++i) entries.push_back(std::to_string(i));
    return entries;
}

// Rows for switches, such as csv, leave the value name empty. A row may end with a function that
// lists the accepted values; the format row has one, but its description already ends in a full
// stop, so OptionDescription does not append them.
constexpr OptionRow kCommonOptions[] = {
    {"format", "entry|pattern",
     "The display format: an entry of the window's date-format list (0 to 10, 10 the custom pattern) or a "
     "pattern. Default: the saved entry, else 3 (dddd d of mmmm yyyy).",
     FormatEntries},
    {"locale", "name", "The locale of names and numbers, such as de_DE. Default: the user's."},
    {"text", "", "Captioned lines under the tabs' headings (the default)."},
    {"csv", "", "CSV (RFC 4180): a header row of the keys, then the values."},
    {"json", "", "JSON: one object, keyed by the facts' names."},
    {kRowsOnly, "", "JSON Lines: one object per line (with --from and --to, or - for the standard input)."},
};

// JSON with the window's texts beside the values.
constexpr OptionRow kDisplay{"display", "",
                             "With --json or --json-lines: each fact as {\"value\": ..., \"text\": ...}, the text "
                             "the window's."};

// The fields row is written out here instead of using kStreamFields because its text points to
// --list-fields, an option that no other table has.
constexpr OptionRow kFactsOptions[] = {
    {"from", "DATE", "The first day of a list of days, one row per day (with --to)."},
    {"to", "DATE", "The last day of the list."},
    {"fields", "LIST",
     "The facts to give, by their keys, separated by commas: date,weekday,iso_week,... (see --list-fields); "
     "the columns of the rows."},
    {"list-fields", "", "Lists the keys of the facts, each with its caption and kind, and exits."},
    kDisplay,
};

// The holidays of the working-day counts in place of the saved ones.
#define QUILLORY_HOLIDAY_OPTIONS                                                                          \
    {"preset", "KEY", "The holidays of a built-in set", PresetKeys},                                       \
    {"holidays", "FILE.ics", "The holidays of an iCalendar file. Default: those saved by the window."},     \
    {"country", "CODE", "The holidays of a country or subdivision by its ISO 3166 code (JP, DE-BY, US-CA), "      \
                        "with its weekend unless the window saved a working week; see quillory countries."},     \
    {"types", "LIST", "With --country, the types of holiday that are days off, separated by commas: public, bank, " \
                      "school, optional, observance. Default: public."},                                          \
    {"lang", "LANG", "With --country, the language of the holidays' names (de, ja, en). Default: the locale's, "  \
                     "else the country's own, else English."}

// ChosenColumns reads this option by the name "fields", so the name here, in kFactsOptions and in
// that function must stay the same.
constexpr OptionRow kStreamFields{"fields", "LIST", "The facts to give, by their keys, separated by commas."};

// RunBetween looks these switches up by their names as plain strings, so renaming a row here
// without changing it there breaks the lookup. It also refuses --include-end-date when
// --working-days is not given, a rule the table itself does not express.
constexpr OptionRow kBetweenOptions[] = {
    kStreamFields,
    kDisplay,
    {"working-days", "", "Also the working days of the span under the saved working week and the holidays."},
    {"include-end-date", "", "Count the end date too in the working days (and give the days inclusive)."},
    QUILLORY_HOLIDAY_OPTIONS,
};

// The holiday rows come from a macro because an array cannot be spliced into the initializer of
// another array, whereas a single row such as kDisplay can be a constant. The macro's last row has
// no comma of its own, so the comma stands at the place of use.
constexpr OptionRow kHolidaysOptions[] = {
    {"ics", "", "An iCalendar file of the year's holidays instead of a list."},
    QUILLORY_HOLIDAY_OPTIONS,
};

// Here working-days takes a number, while in kBetweenOptions the same name is a switch. The tables
// are separate for each subcommand, so a name needs to be unique only within its own table and the
// common options.
constexpr OptionRow kAddOptions[] = {
    kStreamFields,
    kDisplay,
    {"years", "N", "Years to add (negative: to subtract), -9999 to 9999."},
    {"months", "N", "Months to add."},
    {"days", "N", "Days to add."},
    {"hours", "N", "Hours to add."},
    {"minutes", "N", "Minutes to add."},
    {"seconds", "N", "Seconds to add."},
    {"working-days", "N", "Working days to add (negative: to subtract); the start day is never counted."},
    QUILLORY_HOLIDAY_OPTIONS,
};

#undef QUILLORY_HOLIDAY_OPTIONS

// There is no fields row, so the columns of this subcommand cannot be chosen or reordered from the
// command line.
constexpr OptionRow kWeekdaysOptions[] = {kDisplay};

// In this table from and to name time zones, whereas in kFactsOptions they name the first and last
// day of a list.
constexpr OptionRow kConvertOptions[] = {
    {"from", "ZONE", "The zone of a moment that names none. Default: the local zone."},
    {"to", "ZONE", "A zone to convert to; more may follow as arguments (--to Asia/Tokyo Europe/Berlin)."},
    {"later", "", "A local time that occurs twice (clocks going back) is the later instant, not the earlier."},
};

// The later row repeats the one in kConvertOptions word for word; a change to the rule for
// repeated local times has to be made in both.
constexpr OptionRow kZoneOptions[] = {
    {"changes", "YEAR", "Every change of offset or abbreviation of the zone in a year."},
    {"later", "", "A local time that occurs twice (clocks going back) is the later instant, not the earlier."},
};

// The keys are taken from kWorldCalendars, so a calendar added there shows up in the help of
// --calendar and --in by itself. The long description of the calendars subcommand names its 14
// calendars by hand and has to be extended separately.
std::vector<std::string> CalendarKeys() {
    std::vector<std::string> keys;
    for (const WorldCalendar c : kWorldCalendars) keys.emplace_back(CalendarKey(c));
    return keys;
}

// The descriptions of calendar and in have no full stop at the end, which is what makes
// OptionDescription append the calendar keys to them. The leap-month and era rows have meaning
// only together with --in.
constexpr OptionRow kCalendarsOptions[] = {
    {"calendar", "ID,...", "Only these calendars, by their CLDR names", CalendarKeys},
    {"in", "ID", "Read the argument as Y-M-D of this calendar and give the day it names", CalendarKeys},
    {"leap-month", "", "With --in: the month is the leap month of that number (Chinese, Dangi)."},
    {"era", "N", "With --in: the year is of this era (ICU's number: Japanese 235 Heisei; Minguo 0 before 1912). "
                 "Default: the latest."},
};

// The second text of an argument row is its form for the help: square brackets mark an argument
// that may be left out, and a bar separates alternatives.
constexpr ArgumentRow kFactsArguments[] = {
    {"DATE", "[DATE|-]", "The day, or a moment of it (default: now); - reads one a line from the standard input."},
};
// END is in brackets because a START of "-" takes both moments from each input line. Without "-",
// RunBetween insists on exactly two arguments, so END is then required.
constexpr ArgumentRow kBetweenArguments[] = {
    {"START", "DATE-TIME|-", "The start of the span; - reads a start and an end a line from the standard input, "
     "separated by a tab or by --."},
    {"END", "[DATE-TIME]", "The end of the span; before the start, the span is measured backwards."},
};
constexpr ArgumentRow kAddArguments[] = {
    {"DATE", "DATE-TIME|-", "The date, with the time of day to use (default: the clock's); - reads one a line "
     "from the standard input."},
};
constexpr ArgumentRow kWeekdaysArguments[] = {
    {"YEAR", "YEAR", "The year, 0 to 9999."},
    {"WHICH", "1st|2nd|3rd|4th|5th|last", "Which of the weekdays of each month."},
    {"WEEKDAY", "WEEKDAY", "Sunday to Saturday, or Sun to Sat."},
};
constexpr ArgumentRow kZoneArguments[] = {
    {"ZONE", "[ZONE]", "A zone by its IANA name, a city, country or abbreviation (default: the local zone)."},
    {"DATE", "[DATE-TIME]", "The moment, a day at midnight or a time (default: now), in ZONE when given."},
};
// Further zones may follow as arguments after the first zone of --to, as the text of that option
// says; they have no row of their own here.
constexpr ArgumentRow kConvertArguments[] = {
    {"DATE-TIME", "DATE-TIME", "The moment, with its zone after the time (or --from, or the local zone); - reads "
                               "one moment a line from the standard input."},
};
// The range begins at 1, unlike the years of the weekdays subcommand, which begin at 0.
constexpr ArgumentRow kHolidaysArguments[] = {
    {"YEAR", "YEAR", "The year, 1 to 9999."},
};
// The default order of languages in the lang row is the same as in the holiday options, so both
// texts have to change together.
constexpr OptionRow kCountriesOptions[] = {
    {"regions", "CODE", "The subdivisions of a country instead: their ISO 3166-2 codes and names."},
    {"lang", "LANG", "The language of the names (de, ja, en). Default: the locale's, else the country's own, else English."},
};
constexpr ArgumentRow kCountriesArguments[] = {
    {"SEARCH", "[SEARCH]", "Only the countries whose code or a name holds it (any case)."},
};
// One argument has two readings: a day as the other subcommands take it, or with --in a year,
// month and day counted in the named calendar.
constexpr ArgumentRow kCalendarsArguments[] = {
    {"DATE", "[DATE | Y-M-D]", "The day (default: today); with --in, the year, month and day in that calendar."},
};
constexpr ArgumentRow kTimeDiffArguments[] = {
    {"START", "HH:MM:SS", "The start, a time of day (HH:MM or HH:MM:SS)."},
    {"END", "HH:MM:SS", "The end, no earlier in the day than the start."},
};

// In the order of the window's tabs.
constexpr Subcommand kSubcommands[] = {
    {"facts", kFactsArguments, "The facts of a day: the year panel and the tabs Date, Standards and Dates.",
     "The facts of a day (default: now), as the window shows them for the day picked in its calendar: "
     "the year panel and the tabs Date, Standards and Dates. With --from and --to, one row per day.",
     kFactsOptions, true, RunFacts},
    {"between", kBetweenArguments, "The span between two moments, as the tab Range Calcs measures it.",
     "The span between a start and an end, as the tab Range Calcs measures it; seconds are whole. An end "
     "on an earlier day than the start measures the span backwards: the counts negative, the age saying "
     "\"(end before start)\". Beside the age, the calendar difference in whole years, months and days, "
     "then hours, minutes and seconds: the months are the most N for which the start plus N months (its "
     "day cut to the month's last) is not after the end. With --working-days also its working days and "
     "the holidays on them, under the working week and holidays saved by the window (or --preset, "
     "--holidays, --country).",
     kBetweenOptions, true, RunBetween},
    {"add", kAddArguments, "A date plus an offset, as the tab Calculations adds it.",
     "A date plus an offset, as the tab Calculations adds it: years and months as calendar steps (the "
     "day kept within the month), then days, hours, minutes and seconds as elapsed time. Without a time "
     "of day the date is taken at the time of the clock, as on the tab. --working-days adds working days "
     "to the date instead, as \"Add working days\" on the tab does, listing the holidays skipped.",
     kAddOptions, true, RunAdd},
    {"weekdays", kWeekdaysArguments,
     "The N-th or last weekday of every month of a year, as the tab Calculations lists it.",
     "The N-th or last weekday of every month of a year (0 to 9999), as the tab Calculations lists it; "
     "a month without a 5th such day has no line. In CSV and JSON a row or an object per month: its "
     "date and weekday.",
     kWeekdaysOptions, false, RunWeekdays},
    {"holidays", kHolidaysArguments, "The holidays of a year, as the window's Holidays dialog lists them.",
     "The holidays of a year under the working week and holidays saved by the window (or --preset, "
     "--holidays), on the days they are observed: a list, or an iCalendar file with --ics.",
     kHolidaysOptions, false, RunHolidays},
    {"zone", kZoneArguments, "The local time zone at a moment, as the tab Time shows it; or any zone, its changes.",
     "The local time zone at a moment (default: now), as the tab Time shows it: its name now, its "
     "abbreviation, UTC offset and daylight saving at the moment, and the universal time now. With a ZONE "
     "first (an IANA name such as Asia/Tokyo, or a city, country or abbreviation that finds one zone): that "
     "zone's local time, offset, abbreviation and daylight saving at the moment, and its previous and next "
     "change. With --changes YEAR: every change of the zone (or the local zone) in that year.",
     kZoneOptions, false, RunZone},
    {"time-diff", kTimeDiffArguments, "The span between two times of day, as the tab Time measures it.",
     "The span between two times of day, as the tab Time measures it; the start may not be later "
     "than the end.",
     {}, false, RunTimeDiff},
    {"convert", kConvertArguments, "A moment in other time zones: local time, offset, abbreviation, daylight saving.",
     "A moment (DATE-TIME with a zone after the time: 2026-12-16 09:00 America/New_York, 9:00 Tokyo, "
     "2026-12-16T14:00:00Z, 14:00+05:30; else in --from or the local zone) in each zone of --to: its local "
     "date and time there, the UTC offset, the zone's abbreviation, daylight saving and the day difference. "
     "A local time the clocks skip is an error; one that occurs twice is the earlier instant (--later: the "
     "later). With - the moments come one a line from the standard input, and each gives one line.",
     kConvertOptions, true, RunConvert},
    {"countries", kCountriesArguments, "The countries whose holidays --country knows, or a country's subdivisions.",
     "The countries whose holidays --country takes, by their ISO 3166-1 codes and names (in the locale's "
     "language where the data has it); with --regions CODE the subdivisions of that country by their "
     "ISO 3166-2 codes.",
     kCountriesOptions, false, RunCountries},
    {"calendars", kCalendarsArguments, "A day in the calendars of the world: Hebrew, Islamic, Persian, Chinese, ...",
     "A day (default: today) in 14 calendars: julian, hebrew, islamic-civil, islamic-umalqura, islamic-tbla, "
     "persian, chinese, dangi, coptic, ethiopic, indian, buddhist, japanese and roc, each its year, month "
     "(counted from 1 in its year: Hebrew from Tishri, Adar I 6 and Adar II 7 in a leap year; Chinese and "
     "Dangi by number, with leap_month), day, era and the locale's long date. With --in ID Y-M-D the day "
     "that date names, in the same form; a date that does not exist is an error saying why.",
     kCalendarsOptions, false, RunCalendars},
};

}  // namespace

std::span<const Subcommand> Subcommands() { return kSubcommands; }

// The list is unfiltered: it includes json-lines, which AddCommonOptions leaves out when rows is
// false.
std::span<const OptionRow> CommonOptions() { return kCommonOptions; }

// Builds the help text of an option. Three values a, b and c after the description "A set" give "A
// set: a, b or c."; a description that already ends in a full stop is returned as it stands,
// without calling the values function.
std::string OptionDescription(const OptionRow& option) {
    std::string description(option.description);
    // A list of values ends a description that does not end in a sentence of its own: "a set: us,
    // england-wales, germany or france."
    if (option.values && !description.ends_with('.')) {
        const std::vector<std::string> values = option.values();
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The first position is tested before the last, so a single value gets the colon and
            // not " or ": one value a gives "A set: a."
            description += i == 0 ? ": " : i + 1 == values.size() ? " or " : ", ";
            description += values[i];
        }
        description += '.';
    }
    return description;
}

// Registers the rows in table order, each under one name without a short alias. The row's texts
// are turned into strings for the parser, and the description passes through OptionDescription, so
// the values functions of rows without a closing full stop run at this point.
void AddOptions(Arguments& parser, std::span<const OptionRow> options) {
    for (const OptionRow& o : options) parser.addOption({{std::string(o.name)}, std::string(o.valueName), OptionDescription(o)});
}

// With rows false, json-lines is never registered, so the parser does not know the option for a
// subcommand that gives a single answer.
void AddCommonOptions(Arguments& parser, bool rows) {
    for (const OptionRow& o : kCommonOptions) {
        // A span of one row lets the single option take the same path as a whole table, so its
        // description is completed in the same way.
        if (rows || o.name != kRowsOnly) AddOptions(parser, {&o, 1});
    }
}

}  // namespace quillory::cli
