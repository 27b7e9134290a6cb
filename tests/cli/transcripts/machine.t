# Machine forms carry values: ISO dates, plain numbers (no grouping, "." as the decimal mark),
# lists as arrays of objects in JSON and a row per item in CSV when alone; --text keeps the
# window's texts, and --json --display gives both.
$ quillory weekdays 2027 last friday --csv
date,weekday
2027-01-29,Fri
2027-02-26,Fri
2027-03-26,Fri
2027-04-30,Fri
2027-05-28,Fri
2027-06-25,Fri
2027-07-30,Fri
2027-08-27,Fri
2027-09-24,Fri
2027-10-29,Fri
2027-11-26,Fri
2027-12-31,Fri
$ quillory weekdays 2027 last friday --json --display
{
  "dates": {"value": [{"date": "2027-01-29", "weekday": "Fri"}, {"date": "2027-02-26", "weekday": "Fri"}, {"date": "2027-03-26", "weekday": "Fri"}, {"date": "2027-04-30", "weekday": "Fri"}, {"date": "2027-05-28", "weekday": "Fri"}, {"date": "2027-06-25", "weekday": "Fri"}, {"date": "2027-07-30", "weekday": "Fri"}, {"date": "2027-08-27", "weekday": "Fri"}, {"date": "2027-09-24", "weekday": "Fri"}, {"date": "2027-10-29", "weekday": "Fri"}, {"date": "2027-11-26", "weekday": "Fri"}, {"date": "2027-12-31", "weekday": "Fri"}], "text": "Friday 29 of January 2027\nFriday 26 of February 2027\nFriday 26 of March 2027\nFriday 30 of April 2027\nFriday 28 of May 2027\nFriday 25 of June 2027\nFriday 30 of July 2027\nFriday 27 of August 2027\nFriday 24 of September 2027\nFriday 29 of October 2027\nFriday 26 of November 2027\nFriday 31 of December 2027"}
}
$ quillory facts 2026-12-16 --fields first_day_of_year,first_monday_of_year,long_date,unix_time,julian_day,quarters --json
{"first_day_of_year":"2026-01-01","first_monday_of_year":"2026-01-05","long_date":"2026-12-16","unix_time":1797379200,"julian_day":2461391,"quarters":[{"quarter": 1, "start": "2026-01-01", "end": "2026-03-31", "current": false}, {"quarter": 2, "start": "2026-04-01", "end": "2026-06-30", "current": false}, {"quarter": 3, "start": "2026-07-01", "end": "2026-09-30", "current": false}, {"quarter": 4, "start": "2026-10-01", "end": "2026-12-31", "current": true}]}
$ quillory facts 2026-12-16 --fields date,friday_13ths,dates_next_year --csv
date,friday_13ths,dates_next_year
2026-12-16,"2026-02-13
2026-03-13
2026-11-13","New Years:  2027-01-01
Good Friday:  2027-03-26
Easter Sunday:  2027-03-28
Halloween:  2027-10-31"
$ quillory between 2026-01-01 "2026-12-16 14:30" --locale de_DE --fields start_date,end_date,week_span,minutes --csv
start_date,end_date,week_span,minutes
2026-01-01T00:00:00,2026-12-16T14:30:00,49.9435,503430
$ quillory between 2026-01-01 "2026-12-16 14:30" --locale de_DE --fields start_date,end_date,week_span,minutes
Range Calcs
  Start Date: Donnerstag 1 of Januar 2026
  End Date:   Mittwoch 16 of Dezember 2026
  Week Span:  49,9435
  Minutes:    503.430
$ quillory between 2026-01-01 "2026-12-16 14:30" --fields start_date,minutes,age --json --display
{
  "start_date": {"value": "2026-01-01T00:00:00", "text": "Thursday 1 of January 2026"},
  "minutes": {"value": 503430, "text": "503,430"},
  "age": {"value": "0 years  11 months  15 days 14 hours 30 minutes 0 seconds", "text": "0 years  11 months  15 days 14 hours 30 minutes 0 seconds"}
}
$ quillory add 2026-01-31T09:00 --months 1 --hours -15 --json
{
  "result": "2026-02-27T18:00:00"
}
$ quillory add 2026-12-23 --working-days 3 --preset us --csv --fields holidays_skipped
date,name
2026-12-25,Christmas Day
