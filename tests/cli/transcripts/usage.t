# Usage errors: a one-line hint and status 2; help and version on the standard output.
$ quillory fatcs
2> quillory: Unknown subcommand 'fatcs'; did you mean 'facts'? See quillory --help
[2]
$ quillory facts --nonsense
2> quillory: Unknown option '--nonsense'; see quillory facts --help
[2]
$ quillory between 2013-01-01
2> quillory: between takes two dates, the start and the end, or -; see quillory between --help
[2]
$ quillory add 2013-01-01 --days ten
2> quillory: --days takes a whole number from -9999 to 9999, not 'ten'; see quillory add --help
[2]
$ quillory between 2013-01-01 2013-02-01 --working-days --preset mars
2> quillory: unknown preset 'mars': use one of us, england-wales, germany, france; see quillory between --help
[2]
$ quillory --help
Usage: quillory [SUBCOMMAND [options] [arguments]]
Quillory, a date calculator. Without arguments it opens its window; with a subcommand it
prints the facts the window shows, by the same calculations, and exits.

Subcommands:
  facts [DATE|-]
      The facts of a day: the year panel and the tabs Date, Standards and Dates.
  between DATE-TIME|- [DATE-TIME]
      The span between two moments, as the tab Range Calcs measures it.
  add DATE-TIME|-
      A date plus an offset, as the tab Calculations adds it.
  weekdays YEAR 1st|2nd|3rd|4th|5th|last WEEKDAY
      The N-th or last weekday of every month of a year, as the tab Calculations lists it.
  holidays YEAR
      The holidays of a year, as the window's Holidays dialog lists them.
  zone [ZONE] [DATE-TIME]
      The local time zone at a moment, as the tab Time shows it; or any zone, its changes.
  time-diff HH:MM:SS HH:MM:SS
      The span between two times of day, as the tab Time measures it.
  convert DATE-TIME
      A moment in other time zones: local time, offset, abbreviation, daylight saving.
  countries [SEARCH]
      The countries whose holidays --country knows, or a country's subdivisions.
  calendars [DATE | Y-M-D]
      A day in the calendars of the world: Hebrew, Islamic, Persian, Chinese, ...

Options:
  -h, --help     Displays this help; quillory SUBCOMMAND --help, a subcommand's.
  -v, --version  Displays version information.

A date is ISO 8601 (2026-12-16, 2026-12-16T14:30:05), the locale's short date, a date with
a month name (16 Dec 2026), words (today, next friday, easter 2027) or an offset (+3w 2d,
3 days ago). Put -- before a date that begins with "-".
$ quillory weekdays --help
Usage: quillory weekdays [options] YEAR 1st|2nd|3rd|4th|5th|last WEEKDAY
The N-th or last weekday of every month of a year (0 to 9999), as the tab Calculations lists it; a month without a 5th such day has no line. In CSV and JSON a row or an object per month: its date and weekday.

Options:
  -h, --help                Displays help on commandline options.
  -v, --version             Displays version information.
  --format <entry|pattern>  The display format: an entry of the window's
                            date-format list (0 to 10, 10 the custom pattern) or
                            a pattern. Default: the saved entry, else 3 (dddd d
                            of mmmm yyyy).
  --locale <name>           The locale of names and numbers, such as de_DE.
                            Default: the user's.
  --text                    Captioned lines under the tabs' headings (the
                            default).
  --csv                     CSV (RFC 4180): a header row of the keys, then the
                            values.
  --json                    JSON: one object, keyed by the facts' names.
  --display                 With --json or --json-lines: each fact as {"value":
                            ..., "text": ...}, the text the window's.

Arguments:
  YEAR                      The year, 0 to 9999.
  WHICH                     Which of the weekdays of each month.
  WEEKDAY                   Sunday to Saturday, or Sun to Sat.
$ quillory add 2026-01-01 --dayz 3
2> quillory: Unknown option '--dayz'; did you mean '--days'? See quillory add --help
[2]
$ quillory betwen 2026-01-01 2026-02-01
2> quillory: Unknown subcommand 'betwen'; did you mean 'between'? See quillory --help
[2]
$ quillory facts -3d
2> quillory: '-3d' is read as options; put -- before a date that begins with '-': quillory facts -- -3d; see quillory facts --help
[2]
$ quillory add 2026-01-01 --days 1.5
2> quillory: --days takes a whole number from -9999 to 9999, not '1.5'; see quillory add --help
[2]
$ quillory add 9999-12-31T00:00 --days 1
2> Invalid argument to date encode.
[1]
