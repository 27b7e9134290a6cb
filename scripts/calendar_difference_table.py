#!/usr/bin/env python3
# Writes tests/toolkit/calendar_difference_cases.inc: spans and their calendar differences as
# python3-dateutil's relativedelta counts them (Debian: apt-get install python3-dateutil), for
# tests/toolkit/calendar_difference_test.cpp. Run once when the spans change; the test reads
# the committed file and needs no Python.
#   ./scripts/calendar_difference_table.py
import datetime
import os
import random

from dateutil.relativedelta import relativedelta

D = datetime.datetime

# The ends of months, leap days and the turns of years, each way, and one span of each kind.
spans = [
    (D(2026, 4, 1), D(2026, 5, 1)),
    (D(1990, 5, 15), D(2013, 12, 23)),
    (D(2023, 1, 31), D(2023, 2, 28)),
    (D(2023, 1, 31), D(2023, 3, 1)),
    (D(2024, 1, 31), D(2024, 2, 29)),
    (D(2024, 1, 31), D(2024, 3, 1)),
    (D(2024, 2, 29), D(2025, 2, 28)),
    (D(2024, 2, 29), D(2028, 2, 29)),
    (D(2024, 2, 29), D(2025, 3, 1)),
    (D(2026, 3, 31), D(2026, 4, 30)),
    (D(2026, 5, 31), D(2026, 6, 30, 23, 59, 59)),
    (D(2026, 12, 31, 23, 0), D(2027, 1, 1, 1, 30, 15)),
    (D(2026, 1, 31, 12, 0), D(2026, 2, 28, 11, 0)),
    (D(2026, 1, 15, 10, 0), D(2026, 2, 15, 9, 59, 59)),
    (D(2026, 1, 1), D(2026, 1, 1)),
    (D(1, 1, 1), D(9999, 12, 31, 23, 59, 59)),
    (D(1899, 12, 30), D(1900, 3, 1)),
]
spans += [(end, start) for start, end in spans]

random.seed(20260416)
first, last = D(1, 1, 1), D(9999, 12, 31, 23, 59, 59)
width = int((last - first).total_seconds())
for _ in range(300):
    a = first + datetime.timedelta(seconds=random.randrange(width))
    # Near spans, where the month ends matter most, and far ones.
    near = datetime.timedelta(seconds=random.randrange(-120 * 86400, 120 * 86400))
    b = a + near if random.random() < 0.6 else first + datetime.timedelta(seconds=random.randrange(width))
    if first <= b <= last:
        spans.append((a, b))

out = os.path.join(os.path.dirname(__file__), "..", "tests", "toolkit", "calendar_difference_cases.inc")
with open(out, "w") as f:
    f.write("// Written by scripts/calendar_difference_table.py from python3-dateutil's relativedelta;\n")
    f.write("// do not edit. {start, end, years, months, days, hours, minutes, seconds}\n")
    for start, end in spans:
        r = relativedelta(end, start)
        f.write('{"%s", "%s", %d, %d, %d, %d, %d, %d},\n' % (
            start.isoformat(timespec="seconds"), end.isoformat(timespec="seconds"),
            r.years, r.months, r.days, r.hours, r.minutes, r.seconds))
print(out, len(spans), "spans")
