# Streams: `-` in place of the date reads one input a line from the standard input; a line that
# cannot be read is named by its number on the standard error stream, the others are answered,
# and the status is 1 at the end. An empty line is skipped.
$ printf '2026-12-16\n2027-01-01\n' | quillory facts - --fields date,iso_week --csv
date,iso_week
2026-12-16,51
2027-01-01,53
$ printf '2026-12-16\n\n2013-02-30\nnext friday after 2026-12-16\n' | quillory facts - --fields date,weekday --json-lines
{"date":"2026-12-16","weekday":"Wed"}
2> line 3: '2013-02-30': Day 30 out of range at column 9: February 2013 has 28 days.
2> line 4: 'next friday after 2026-12-16': Unexpected 'after' at column 13: expected an offset such as +3d, or the end.
[1]
$ printf '2026-12-16\n2027-01-01\n' | quillory facts - --fields date,day_of_year,leap_year --json
[
{"date":"2026-12-16","day_of_year":350,"leap_year":false},
{"date":"2027-01-01","day_of_year":1,"leap_year":false}
]
$ printf '2026-12-16\n' | quillory facts - --fields date,leap_year
International: 2026-12-16
Leap Year:     no
$ printf '2026-04-01\t2026-05-01\n2026-01-31 -- 2026-03-01\n2026-05-01\n' | quillory between - --fields days_between,calendar_difference --json-lines
{"days_between":30,"calendar_difference":{"years":0,"months":1,"days":0,"hours":0,"minutes":0,"seconds":0}}
{"days_between":29,"calendar_difference":{"years":0,"months":1,"days":1,"hours":0,"minutes":0,"seconds":0}}
2> line 3: '2026-05-01': a start and an end, separated by a tab or by --
[1]
$ printf '16 Dec 2026\n6 Tevet 5787\nbogus\n1 Ramadan 1448\n' | quillory facts - --fields date --csv
date
2026-12-16
2026-12-16
2027-02-08
2> line 3: 'bogus': Unknown word 'bogus' at column 1: expected a date, a word such as today or next friday, or an offset such as +3d.
[1]
$ printf '2026-12-16 09:00 Europe/Berlin\t2026-12-17 09:00 Asia/Tokyo\n2026-12-16 09:00\t2026-12-17 09:00\n' | quillory between - --fields hours --csv
hours
16
24
$ printf '2026-12-23\n2026-12-24\n' | quillory add - --working-days 3 --preset us --format yyyy-mm-dd --csv
working_days_result,holidays_skipped
2026-12-29,2026-12-25  Christmas Day
2026-12-30,2026-12-25  Christmas Day
$ printf '2026-01-31T09:00\n9999-12-31T00:00\n' | quillory add - --months 1 --format yyyy-mm-dd --csv
result
2026-02-28T09:00:00
2> line 2: Invalid argument to date encode.
[1]
$ quillory facts 2026-12-16 --fields date,iso_week,leap_year --json
{"date":"2026-12-16","iso_week":51,"leap_year":false}
$ quillory facts --list-fields | head -4
date                       International                   text
weekday                    Weekday                         text
century                    Century                         text
leap_year                  Leap Year                       boolean
$ quillory facts - --fields date < /
2> The standard input cannot be read: Is a directory
[1]
$ quillory convert - --from UTC --to Asia/Tokyo < /
2> The standard input cannot be read: Is a directory
[1]
