# zone: the local time zone at a moment (its universal time is now's, so left out here).
$ quillory zone 2026-07-01T12:00 | head -5
Time
  Time Zone:              UTC
  Time Zone Abbreviation: GMT
  UTC Offset:             00:00:00
  Is Daylight Savings:    no
$ TZ=America/New_York quillory zone 2026-07-01T12:00 | grep -v Universal
Time
  Time Zone:              Eastern Standard Time
  Time Zone Abbreviation: GMT-04
  UTC Offset:             -04:00:00
  Is Daylight Savings:    yes
$ TZ=America/New_York quillory zone 2013-03-10T02:30
2> The given "3/10/13 2:30:00 AM" local time is invalid (situated within the missing period prior to DST).
[1]
