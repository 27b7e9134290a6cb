# between: the span between two moments, as Range Calcs measures it; with working days.
$ quillory between 2026-01-01 "2026-12-16 14:30"
Range Calcs
  Start Date:     Thursday 1 of January 2026
  End Date:       Wednesday 16 of December 2026
  Zodiac Sign:    Capricorn
  Days Between:   349
  Day Span:       350
  Weeks Between:  49
  Week Span:      49.9435
  Months Between: 11
  Month Span:     11.4860
  Years Between:  0
  Year Span:      0.9572
  Weekdays:       250
  Hours:          8,390
  Minutes:        503,430
  Seconds:        30,205,800
  Age:            0 years  11 months  15 days 14 hours 30 minutes 0 seconds
  Calendar:       0 years  11 months  15 days 14 hours 30 minutes 0 seconds
$ quillory between 2026-12-01 2026-12-31 --working-days --preset us
Range Calcs
  Start Date:               Tuesday 1 of December 2026
  End Date:                 Thursday 31 of December 2026
  Zodiac Sign:              Sagittarius
  Days Between:             30
  Day Span:                 30
  Weeks Between:            4
  Week Span:                4.2857
  Months Between:           0
  Month Span:               0.9856
  Years Between:            0
  Year Span:                0.0821
  Weekdays:                 23
  Hours:                    720
  Minutes:                  43,200
  Seconds:                  2,592,000
  Age:                      0 years  0 months  30 days 0 hours 0 minutes 0 seconds
  Calendar:                 0 years  0 months  30 days 0 hours 0 minutes 0 seconds
  Working Days:             21
  Holidays:                 1
  Holidays on Working Days: Friday 25 of December 2026  Christmas Day
$ quillory between 2026-12-01 2026-12-31 --working-days --include-end-date --preset us --json --format yyyy-mm-dd
{
  "start_date": "2026-12-01T00:00:00",
  "end_date": "2026-12-31T00:00:00",
  "zodiac_sign": "Sagittarius",
  "days_between": 30,
  "day_span": 30,
  "weeks_between": 4,
  "week_span": 4.2857,
  "months_between": 0,
  "month_span": 0.9856,
  "years_between": 0,
  "year_span": 0.0821,
  "weekdays": 23,
  "hours": 720,
  "minutes": 43200,
  "seconds": 2592000,
  "age": "0 years  0 months  30 days 0 hours 0 minutes 0 seconds",
  "calendar_difference": {"years": 0, "months": 0, "days": 30, "hours": 0, "minutes": 0, "seconds": 0},
  "working_days": 22,
  "holidays_on_working_days": 1,
  "holiday_list": [{"date": "2026-12-25", "name": "Christmas Day"}],
  "days_inclusive": 31
}
$ quillory between 2026-04-01 2026-05-01 --fields days_between,months_between,age,calendar_difference
Range Calcs
  Days Between:   30
  Months Between: 0
  Age:            0 years  0 months  30 days 0 hours 0 minutes 0 seconds
  Calendar:       0 years  1 months  0 days 0 hours 0 minutes 0 seconds
$ quillory between 1990-05-15 2013-12-23 --fields calendar_difference --json
{
  "calendar_difference": {"years": 23, "months": 7, "days": 8, "hours": 0, "minutes": 0, "seconds": 0}
}
$ quillory between 2026-05-01 2026-04-01
Range Calcs
  Start Date:     Friday 1 of May 2026
  End Date:       Wednesday 1 of April 2026
  Zodiac Sign:    Taurus
  Days Between:   -30
  Day Span:       -30
  Weeks Between:  -4
  Week Span:      -4.2857
  Months Between: 0
  Month Span:     -0.9856
  Years Between:  0
  Year Span:      -0.0821
  Weekdays:       -23
  Hours:          -720
  Minutes:        -43,200
  Seconds:        -2,592,000
  Age:            0 years  0 months  30 days 0 hours 0 minutes 0 seconds (end before start)
  Calendar:       0 years  -1 months  0 days 0 hours 0 minutes 0 seconds
$ quillory between 2026-05-01 2026-04-01 --fields days_between,calendar_difference --csv
days_between,calendar_years,calendar_months,calendar_days,calendar_hours,calendar_minutes,calendar_seconds
-30,0,-1,0,0,0,0
$ quillory between 2027-01-02 "christmas 2027" | head -3
Range Calcs
  Start Date:     Saturday 2 of January 2027
  End Date:       Saturday 25 of December 2027
$ quillory between "Heilige Drei Könige 2027" "Fronleichnam 2027" --country DE-BY --working-days | grep -E "Start|End|  Working Days"
  Start Date:               Wednesday 6 of January 2027
  End Date:                 Thursday 27 of May 2027
  Working Days:             96
$ quillory facts "orthodox easter 2027" --fields date,weekday --csv
date,weekday
2027-05-02,Sun
$ quillory between 2027-01-02 "juneteenth 1990" --country US
2> 'juneteenth 1990': No 'juneteenth' in 1990 at column 1: try another year.
[1]
$ quillory between today christmas | head -1
Range Calcs
