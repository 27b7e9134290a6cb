#!/usr/bin/env python3
"""Makes the reference tables the world-calendar tests compare against, once, from independent
implementations (Debian packages: hebcal, python3-convertdate, python3-lunardate). The tables are
committed, so neither the build nor the tests need these packages.

    sudo apt-get install hebcal python3-convertdate python3-lunardate
    /usr/bin/python3 scripts/make_calendar_tables.py

Writes tests/toolkit/data/calendars/:
  hebrew_new_years.txt   the Gregorian day of Rosh Hashanah of every Hebrew year that begins in
                         the years 1..9999 (hebcal)
  chinese_new_years.txt  for 1900..2099: the Chinese new year's Gregorian day and the leap month
                         (its number and first day, 0 and - when the year has none) (lunardate)
  persian_new_years.txt  Nowruz of the Persian years 1..1800 by the astronomical rule (the
                         March equinox at the meridian of Tehran, as convertdate computes it)

and toolkit/chinese_months.inc (with the argument `months`): the Chinese years 1900..2099 as
the Hong Kong Observatory publishes them (lunardate's tables): each year's new year's day, its
leap month and which of its months have 30 days. The program takes these years from the table,
since ICU 72 puts some new moons just before midnight at Beijing on the next day.
"""
import datetime
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "tests", "toolkit", "data", "calendars")


def write(name, header, lines):
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
        for h in header:
            f.write("# " + h + "\n")
        for line in lines:
            f.write(line + "\n")


def hebrew():
    text = subprocess.run(["hebcal", "--years", "9999", "-g", "1"], check=True, capture_output=True, text=True).stdout
    lines = []
    for m in re.finditer(r"^(\d+)-(\d\d)-(\d\d) Rosh Hashana (\d+)$", text, re.M):
        y, mo, d, hy = map(int, m.groups())
        lines.append(f"{hy} {y:04d}-{mo:02d}-{d:02d}")
    version = subprocess.run(["hebcal", "--version"], capture_output=True, text=True).stdout.strip()
    write("hebrew_new_years.txt", [f"Hebrew year, Gregorian day of 1 Tishri; made by scripts/make_calendar_tables.py from {version}"], lines)


def chinese():
    from lunardate import LunarDate
    lines = []
    for y in range(1900, 2100):
        start = LunarDate(y, 1, 1).toSolarDate()
        leap, leap_start = 0, "-"
        for m in range(1, 13):
            try:
                leap_start = LunarDate(y, m, 1, True).toSolarDate().isoformat()
                leap = m
                break
            except ValueError:
                pass
        lines.append(f"{y} {start.isoformat()} {leap} {leap_start}")
    write("chinese_new_years.txt", ["related Gregorian year, new year's day, leap month (0 none), its first day; from python3-lunardate"], lines)


def persian():
    from convertdate import persian as p
    lines = []
    for y in range(1, 1801):
        g = p.to_gregorian(y, 1, 1)
        lines.append(f"{y} {g[0]:04d}-{g[1]:02d}-{g[2]:02d}")
    write("persian_new_years.txt", ["Persian year, Gregorian day of 1 Farvardin by the astronomical rule; from python3-convertdate"], lines)


def months():
    from lunardate import LunarDate
    epoch = datetime.date(1899, 12, 30)
    rows = []
    for y in range(1900, 2100):
        starts = []
        leap = 0
        for m in range(1, 13):
            starts.append(LunarDate(y, m, 1).toSolarDate())
            try:
                starts.append(LunarDate(y, m, 1, True).toSolarDate())
                leap = m
            except ValueError:
                pass
        starts.append(LunarDate(y + 1, 1, 1).toSolarDate() if y < 2099 else starts[-1] + datetime.timedelta(days=30))
        if y == 2099:
            # The last month's length: the day after 2099's last day in lunardate's table.
            last = LunarDate(y, 12, 1)
            for d in (30, 29):
                try:
                    LunarDate(y, 12, d).toSolarDate()
                    starts[-1] = last.toSolarDate() + datetime.timedelta(days=d)
                    break
                except ValueError:
                    pass
        mask = 0
        for i in range(len(starts) - 1):
            length = (starts[i + 1] - starts[i]).days
            assert length in (29, 30), (y, i, length)
            if length == 30:
                mask |= 1 << i
        rows.append(f"    {{{(starts[0] - epoch).days}, {leap}, 0x{mask:04x}}},  // {y}")
    path = os.path.join(HERE, "..", "toolkit", "chinese_months.inc")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("// Made by scripts/make_calendar_tables.py months from python3-lunardate's tables (the Hong Kong\n")
        f.write("// Observatory's Chinese calendar): {serial day of the new year, leap month (0: none), months of\n")
        f.write("// 30 days (bit i: the i-th month of the year, a leap month in its place)} for 1900..2099.\n")
        f.write("// Licence and credits of the source (GPL-3): toolkit/chinese_months.LICENSE.\n")
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    which = sys.argv[1:] or ["hebrew", "chinese", "persian"]
    for name in which:
        globals()[name]()
