# holidays: a year's holidays under a preset, as a list, CSV or an iCalendar file.
$ quillory holidays 2027 --preset england-wales --ics > bank-holidays.ics
$ grep -c BEGIN:VEVENT bank-holidays.ics
8
$ quillory holidays 2027 --holidays bank-holidays.ics --csv
date,name,working_day
2027-01-01,New Year's Day,true
2027-03-26,Good Friday,true
2027-03-29,Easter Monday,true
2027-05-03,Early May bank holiday,true
2027-05-31,Spring bank holiday,true
2027-08-30,Summer bank holiday,true
2027-12-27,Christmas Day,true
2027-12-28,Boxing Day,true
$ quillory holidays 2026 --preset us
Thursday 1 of January 2026  New Year's Day
Monday 19 of January 2026  Birthday of Martin Luther King, Jr.
Monday 16 of February 2026  Washington's Birthday
Monday 25 of May 2026  Memorial Day
Friday 19 of June 2026  Juneteenth National Independence Day
Friday 3 of July 2026  Independence Day
Monday 7 of September 2026  Labor Day
Monday 12 of October 2026  Columbus Day
Wednesday 11 of November 2026  Veterans Day
Thursday 26 of November 2026  Thanksgiving Day
Friday 25 of December 2026  Christmas Day
