# facts: the year panel and the tabs Date, Standards and Dates for a day; rows of days.
# (Facts counted from today, such as the days away, change daily: transcripts leave them out.)
$ quillory facts 2026-12-16 | head -4
Year
  Century:                       21st Century
  Leap Year:                     no
  Year in Roman Numerals:        MMXXVI
$ quillory facts --from 2026-12-31 --to 2027-01-01 --fields date,weekday,iso_week --csv
date,weekday,iso_week
2026-12-31,Thu,53
2027-01-01,Fri,53
$ quillory facts --from 2026-12-31 --to 2027-01-01 --fields date,day_of_year --json-lines
{"date":"2026-12-31","day_of_year":365}
{"date":"2027-01-01","day_of_year":1}
$ quillory facts 2013-02-30
2> '2013-02-30': Day 30 out of range at column 9: February 2013 has 28 days.
[1]
$ quillory facts --from 2013-01-01 --to +3q
2> '+3q': Unknown unit 'q' at column 3: use y, m, w, d, wd, h, min or s.
[1]
$ quillory facts next friday --json | head -2
{
  "century": "21st Century",
$ quillory facts 9999-06-01 --fields christmas,days_until_christmas,days_until_new_year,dates_next_year --json
{"christmas":"9999-12-25","days_until_christmas":207,"days_until_new_year":null,"dates_next_year":[]}
$ quillory facts 2026-12-16 | grep Calendar
  Julian Calendar:               December 3, 2026
  Hebrew Calendar:               6 Tevet 5787
  Islamic Calendar (civil):      Rajab 6, 1448 AH
$ quillory facts 2026-12-16 --fields date,calendar_hebrew,calendar_persian,calendar_islamic_umalqura --json
{"date":"2026-12-16","calendar_hebrew":"6 Tevet 5787","calendar_persian":"Azar 25, 1405 AP","calendar_islamic_umalqura":"Rajab 7, 1448 AH"}
$ LANG=fa_IR.UTF-8 quillory facts 2026-12-16 --fields calendar_persian,calendar_hebrew --csv
calendar_persian,calendar_hebrew
۲۵ آذر ۱۴۰۵,۶ طوت ۵۷۸۷ تقویم عبری
$ quillory facts "1 Ramadan 1448" --fields date,calendar_islamic_civil
International:            2027-02-08
Islamic Calendar (civil): Ramadan 1, 1448 AH
$ quillory facts 0500-01-01 --fields date,calendar_persian --json
{"date":"0500-01-01","calendar_persian":null}
