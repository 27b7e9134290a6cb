# convert: a moment in other zones; zone ZONE and its changes; between across zones.
$ quillory convert "2026-12-16 09:00 America/New_York" --to Asia/Tokyo Europe/Berlin --json
{"instant_utc": "2026-12-16T14:00:00Z", "from": {"zone": "America/New_York", "local": "2026-12-16T09:00:00", "offset_seconds": -18000, "abbreviation": "EST", "daylight_saving": false, "ambiguous": false}, "to": [{"zone": "Asia/Tokyo", "local": "2026-12-16T23:00:00", "offset_seconds": 32400, "abbreviation": "JST", "daylight_saving": false, "ambiguous": false, "day_difference": 0}, {"zone": "Europe/Berlin", "local": "2026-12-16T15:00:00", "offset_seconds": 3600, "abbreviation": "CET", "daylight_saving": false, "ambiguous": false, "day_difference": 0}]}
$ quillory convert "2026-12-16 09:00 America/New_York" --to Asia/Tokyo Europe/Berlin
From America/New_York: 2026-12-16 09:00:00 EST (UTC-05:00)
UTC: 2026-12-16 14:00:00
Asia/Tokyo: 2026-12-16 23:00:00 JST (UTC+09:00)
Europe/Berlin: 2026-12-16 15:00:00 CET (UTC+01:00)
$ quillory convert "2026-12-16 9:00 Tokyo" --to London
From Asia/Tokyo: 2026-12-16 09:00:00 JST (UTC+09:00)
UTC: 2026-12-16 00:00:00
Europe/London: 2026-12-16 00:00:00 GMT (UTC+00:00)
$ quillory convert "2026-12-16T14:00+05:30" --to Kathmandu Australia/Lord_Howe --csv
role,zone,local,offset_seconds,abbreviation,daylight_saving,ambiguous,instant_utc
from,+05:30,2026-12-16T14:00:00,19800,+0530,false,false,2026-12-16T08:30:00Z
to,Asia/Kathmandu,2026-12-16T14:15:00,20700,+0545,false,false,2026-12-16T08:30:00Z
to,Australia/Lord_Howe,2026-12-16T19:30:00,39600,+11,true,false,2026-12-16T08:30:00Z
$ quillory convert "2027-03-28 02:30 Europe/Berlin" --to UTC
2> 02:30 does not exist in Europe/Berlin on 28 March 2027: clocks go from 02:00 to 03:00
[1]
$ quillory convert "2027-10-31 02:30" --from Europe/Berlin --to UTC --later
From Europe/Berlin: 2027-10-31 02:30:00 CET (UTC+01:00)
UTC: 2027-10-31 01:30:00
UTC: 2027-10-31 01:30:00 UTC (UTC+00:00)
Note: 02:30 occurs twice in Europe/Berlin on 31 October 2027; the later is taken
$ quillory convert "2026-12-16 09:00 IST" --to UTC 2>&1 | sed -E 's/ \([+-][0-9:]+\)//g'
'IST' may mean several time zones: Europe/Dublin, Asia/Jerusalem, Asia/Kolkata
$ quillory convert "2026-12-16 9:00 Köln" --to Zurich Munich
From Europe/Berlin: 2026-12-16 09:00:00 CET (UTC+01:00)
UTC: 2026-12-16 08:00:00
Europe/Zurich: 2026-12-16 09:00:00 CET (UTC+01:00)
Europe/Berlin: 2026-12-16 09:00:00 CET (UTC+01:00)
$ quillory convert "2026-12-16 09:00" --to Springfield 2>&1 | sed -E 's/ \([+-][0-9:]+\)//g'
'Springfield' may mean several time zones: America/Chicago, America/New_York, America/Los_Angeles
$ quillory convert "2026-12-16 09:00" --to Europe/Berln
2> Unknown time zone 'Europe/Berln'; did you mean Europe/Berlin?
[1]
$ printf '2026-12-16 09:00\n2026-06-01T12:00Z\n' | quillory convert - --from America/New_York --to Asia/Tokyo Europe/Berlin
2026-12-16T23:00:00 JST	2026-12-16T15:00:00 CET
2026-06-01T21:00:00 JST	2026-06-01T14:00:00 CEST
$ quillory zone Europe/Berlin --changes 2027
Changes of Europe/Berlin in 2027:
  28 March 2027 02:00 -> 03:00 (CET UTC+01:00 -> CEST UTC+02:00), daylight saving starts; at 2027-03-28 01:00:00 UTC
  31 October 2027 03:00 -> 02:00 (CEST UTC+02:00 -> CET UTC+01:00), daylight saving ends; at 2027-10-31 01:00:00 UTC
$ quillory zone Europe/Berlin --changes 2027 --json
{"zone": "Europe/Berlin", "year": 2027, "changes": [{"instant_utc": "2027-03-28T01:00:00Z", "local_before": "2027-03-28T02:00:00", "local_after": "2027-03-28T03:00:00", "offset_before": 3600, "offset_after": 7200, "abbreviation_before": "CET", "abbreviation_after": "CEST", "daylight_saving_before": false, "daylight_saving_after": true}, {"instant_utc": "2027-10-31T01:00:00Z", "local_before": "2027-10-31T03:00:00", "local_after": "2027-10-31T02:00:00", "offset_before": 7200, "offset_after": 3600, "abbreviation_before": "CEST", "abbreviation_after": "CET", "daylight_saving_before": true, "daylight_saving_after": false}]}
$ quillory zone Sydney "2026-12-16 09:00"
Australia/Sydney: 2026-12-16 09:00:00 AEDT (UTC+11:00, daylight saving)
UTC: 2026-12-15 22:00:00
Previous change: 4 October 2026 02:00 -> 03:00 (AEST UTC+10:00 -> AEDT UTC+11:00), daylight saving starts; at 2026-10-03 16:00:00 UTC
Next change: 4 April 2027 03:00 -> 02:00 (AEDT UTC+11:00 -> AEST UTC+10:00), daylight saving ends; at 2027-04-03 16:00:00 UTC
$ quillory between "2026-12-16 09:00 America/New_York" "2026-12-17 08:00 Asia/Tokyo"
Range Calcs
  Start Date:     Wednesday 16 of December 2026
  End Date:       Wednesday 16 of December 2026
  Zodiac Sign:    Sagittarius
  Days Between:   0
  Day Span:       0
  Weeks Between:  0
  Week Span:      0.0536
  Months Between: 0
  Month Span:     0.0123
  Years Between:  0
  Year Span:      0.0010
  Weekdays:       1
  Hours:          9
  Minutes:        540
  Seconds:        32,400
  Age:            0 years  0 months  0 days 9 hours 0 minutes 0 seconds
  Calendar:       0 years  0 months  0 days 9 hours 0 minutes 0 seconds
$ TZ=Europe/Berlin quillory between "2026-03-28 12:00" "2026-03-30 12:00" | tail -2
  Calendar:       0 years  0 months  2 days 0 hours 0 minutes 0 seconds
Note: includes a daylight-saving change: 23 hours on 29 March
