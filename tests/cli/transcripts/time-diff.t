# time-diff: the span between two times of day.
$ quillory time-diff 09:15:00 17:40:30
Time
  Time Difference: 08 hours, 25 minutes, 30 seconds
$ quillory time-diff 10:00:00 09:59:59
2> Start Time must be before the End Time
[1]
