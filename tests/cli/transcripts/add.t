# add: a date plus an offset, or plus working days, as Calculations adds them.
$ quillory add 2026-01-31T09:00 --months 1 --hours -15
Calculations
  'Subtract from' / 'Add to' Date: Friday 27 of February 2026   06:00:00  PM
$ quillory add 2026-12-23 --working-days 3 --preset us
Calculations
  Add working days: Tuesday 29 of December 2026
  Holidays skipped: Friday 25 of December 2026  Christmas Day
$ quillory add "2026-12-23T00:00 +3wd" --preset us --format yyyy-mm-dd
Calculations
  'Subtract from' / 'Add to' Date: 2026-12-29   12:00:00  AM
