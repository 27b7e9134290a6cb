#!/usr/bin/env python3
"""Makes the reference tables the world-calendar tests compare against, once, from independent
implementations (Debian packages: hebcal, python3-convertdate, python3-lunardate, python3-ephem). The tables are
committed, so neither the build nor the tests need these packages.

    sudo apt-get install hebcal python3-convertdate python3-lunardate python3-ephem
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

and toolkit/islamic_months.inc (with the argument `islamic`, needs python3-ephem): the Umm al-Qura
months of the years 1356..1600 AH by the rules Saudi Arabia has computed them by, with the sun and
moon of PyEphem at Mecca: each year's 1 Muharram and which of its months have 30 days. The holidays
of the world take their Islamic dates from it; the Date tab keeps ICU's calendars.

and toolkit/vietnamese_months.inc (with the argument `vietnamese`, needs python3-ephem): the
Vietnamese years 1968..2099, the Chinese calendar's rules at UTC+7 (Vietnam's zone since 1968),
the new moons and principal terms by PyEphem, in the form of chinese_months.inc. The same rules at
UTC+8 give the Hong Kong Observatory's table for 1929..2099 but in 1933, 1954, 1956 and 1978 (new moons
within minutes of midnight, or the observatory's older reckoning).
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


def lunisolar_row(year, starts, leap, epoch):
    """A row of a lunisolar table: the year's first day, its leap month and a bit for each month of
    30 days, from the starts of its months and of the next year's first month."""
    mask = 0
    for i in range(len(starts) - 1):
        length = (starts[i + 1] - starts[i]).days
        assert length in (29, 30), (year, i, length)
        if length == 30:
            mask |= 1 << i
    return f"    {{{(starts[0] - epoch).days}, {leap}, 0x{mask:04x}}},  // {year}"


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
        rows.append(lunisolar_row(y, starts, leap, epoch))
    path = os.path.join(HERE, "..", "toolkit", "chinese_months.inc")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("// Made by scripts/make_calendar_tables.py months from python3-lunardate's tables (the Hong Kong\n")
        f.write("// Observatory's Chinese calendar): {serial day of the new year, leap month (0: none), months of\n")
        f.write("// 30 days (bit i: the i-th month of the year, a leap month in its place)} for 1900..2099.\n")
        f.write("// Licence and credits of the source (GPL-3): toolkit/chinese_months.LICENSE.\n")
        f.write("\n".join(rows) + "\n")


def islamic():
    """The Umm al-Qura rules as published (R. H. van Gent, "The Astronomical Rules Governing the Umm
    al-Qura Calendar"; the Saudi criteria as moonsighting.org.uk gives them):
      up to 1419 AH  a month begins on the day at whose 0 h UT (3 h at Mecca) the new moon has passed;
      1420..1422 AH  on the 29th, the next day begins the month if the moon sets after the sun at Mecca,
                     else the month has 30 days;
      from 1423 AH   as before, and the new moon must also have passed at sunset.
    Mecca: the Haram, 21.4225 N 39.8262 E; sunset and moonset with the upper limb 34' below the
    horizon."""
    import ephem
    first_year, last_year = 1356, 1600
    to_jd = 2415020.0  # ephem's dates count from 1899-12-31 12:00 UT
    mecca = ephem.Observer()
    mecca.lat, mecca.lon, mecca.elevation = "21.4225", "39.8262", 0
    mecca.pressure, mecca.horizon = 0, "-0:34"
    sun, moon = ephem.Sun(), ephem.Moon()

    def jdn(d):  # the Julian day number of the UT day of ephem date d
        return int((float(d) + to_jd) + 0.5)

    def evening(day):  # sunset and moonset (ephem dates) of the Mecca day `day` (a JDN)
        noon = ephem.Date(day - to_jd - 3 / 24)  # 12:00 at Mecca, UTC+3
        mecca.date = noon
        s = mecca.next_setting(sun)
        mecca.date = ephem.Date(noon - 0.25)
        return s, mecca.next_setting(moon)

    # 1 Muharram 1356 by the Greenwich rule: the new moon nearest 1937-03-13
    new_moon = ephem.next_new_moon(ephem.Date("1937-03-05"))
    start = jdn(new_moon) + 1
    starts = []
    for index in range((last_year - first_year + 2) * 12):
        year = first_year + index // 12
        starts.append(start)
        if year < 1419 or (year == 1419 and index % 12 < 11):
            new_moon = ephem.next_new_moon(ephem.Date(new_moon + 1))
            start = jdn(new_moon) + 1
            continue
        day29 = start + 28
        sunset, moonset = evening(day29)
        conjunction = ephem.previous_new_moon(ephem.Date(sunset + 2))
        if conjunction > sunset + 1:
            conjunction = ephem.previous_new_moon(ephem.Date(sunset))
        new_year = year if index % 12 < 11 else year + 1
        seen = moonset > sunset and (new_year < 1423 or conjunction < sunset)
        start = day29 + (1 if seen else 2)
    epoch = datetime.date(1899, 12, 30).toordinal() + 1721425  # the toolkit's serial day 0
    rows = []
    for y in range(first_year, last_year + 1):
        i = (y - first_year) * 12
        mask = 0
        for m in range(12):
            length = starts[i + m + 1] - starts[i + m]
            assert length in (29, 30), (y, m + 1, length)
            if length == 30:
                mask |= 1 << m
        rows.append(f"    {{{starts[i] - epoch}, 0x{mask:03x}}},  // {y}")
    path = os.path.join(HERE, "..", "toolkit", "islamic_months.inc")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("// Made by scripts/make_calendar_tables.py islamic: the Umm al-Qura months by the rules of their\n")
        f.write("// years (see there), the sun and moon at Mecca by PyEphem %s (python3-ephem): {serial day of\n" % ephem.__version__)
        f.write(f"// 1 Muharram, months of 30 days (bit i: the month i + 1)}} for the years {first_year}..{last_year} AH.\n")
        f.write("\n".join(rows) + "\n")


def lunisolar_months(zone_hours, first_year, last_year):
    """The months of the Chinese calendar's rules at UTC+zone_hours: {(year, month, leap): date of
    its first day}. A month begins on the day of its new moon; the month with the winter solstice
    is the 11th; between two such months, when there are 13, the first without a principal term
    (the sun at a multiple of 30 degrees) is a leap month, numbered as the month before it."""
    import ephem
    import math
    to_jd = 2415020.0

    def local_date(d):
        jd = float(d) + to_jd + zone_hours / 24
        return datetime.date.fromordinal(int(math.floor(jd + 0.5)) - 1721425)

    def longitude(d):
        return math.degrees(float(ephem.Ecliptic(ephem.Sun(d), epoch=d).lon))

    def term(target, guess):
        lo, hi = ephem.Date(guess - 20), ephem.Date(guess + 20)
        for _ in range(50):
            mid = ephem.Date((lo + hi) / 2)
            if (longitude(mid) - target + 540) % 360 - 180 < 0:
                lo = mid
            else:
                hi = mid
        return ephem.Date((lo + hi) / 2)

    moons = []
    d = ephem.Date(f"{first_year - 1}/1/1")
    while d < ephem.Date(f"{last_year + 2}/3/1"):
        d = ephem.next_new_moon(d)
        moons.append(local_date(d))
        d = ephem.Date(d + 1)
    terms = []
    for y in range(first_year - 1, last_year + 2):
        equinox = ephem.next_equinox(ephem.Date(f"{y}/3/1"))
        terms += [(local_date(term(30 * i, equinox + 30.44 * i)), 30 * i) for i in range(12)]
    solstices = sorted(t for t, lon in terms if lon == 270)

    def month_of(date):
        return next(i for i in range(len(moons) - 1) if moons[i] <= date < moons[i + 1])

    numbered = []
    for a, b in zip(solstices, solstices[1:]):
        i, j = month_of(a), month_of(b)
        leap_found = j - i != 13
        number = 11
        for k in range(i, j):
            has_term = any(moons[k] <= t < moons[k + 1] for t, _ in terms)
            if k > i and not leap_found and not has_term:
                leap_found = True
                numbered.append((moons[k], number, True))
                continue
            if k > i:
                number = number % 12 + 1
            numbered.append((moons[k], number, False))
    out = {}
    year = None
    for start, number, leap in sorted(set(numbered)):
        if number == 1 and not leap:
            year = start.year
        if year:
            out[(year, number, leap)] = start
    return out


def vietnamese():
    first_year, last_year = 1968, 2099
    months = lunisolar_months(7, first_year, last_year)
    epoch = datetime.date(1899, 12, 30)
    rows = []
    for y in range(first_year, last_year + 1):
        seq = []
        for m in range(1, 13):
            seq.append(months[(y, m, False)])
            if (y, m, True) in months:
                seq.append(months[(y, m, True)])
        leap = next((m for m in range(1, 13) if (y, m, True) in months), 0)
        seq.append(months[(y + 1, 1, False)])
        rows.append(lunisolar_row(y, seq, leap, epoch))
    import ephem
    path = os.path.join(HERE, "..", "toolkit", "vietnamese_months.inc")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("// Made by scripts/make_calendar_tables.py vietnamese: the Chinese calendar's rules at UTC+7, the\n")
        f.write("// new moons and principal terms by PyEphem %s (python3-ephem): {serial day of the new year, leap\n" % ephem.__version__)
        f.write(f"// month (0: none), months of 30 days (bit i: the i-th month, a leap month in its place)}} for {first_year}..{last_year}.\n")
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    which = sys.argv[1:] or ["hebrew", "chinese", "persian"]
    for name in which:
        globals()[name]()
