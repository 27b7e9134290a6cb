#!/usr/bin/env bash
# The streams of moments and dates over a fixed corpus, every output form, so that a change to
# their line paths can be shown to give the same bytes: run it for the program before and after
# and compare the two folders.
#
#   scripts/stream_corpus.sh QUILLORY OUT-DIR
#   diff -r before/ after/
#
# Each run leaves its standard output, its standard error and its status in OUT-DIR. The corpus
# (OUT-DIR/moments.txt, OUT-DIR/dates.txt) is the same on every run: sorted and random moments
# of 1900-2100 in the ISO forms the streams read directly, the hours around the changes of New
# York, Berlin, Lord Howe and Sydney (skipped and repeated), beyond the zones' stored transitions
# (2040, 2100), fractions, Z and offsets after the time, zones in the text, forms only the date
# reader takes, and lines that fail (with their numbers).
set -euo pipefail
program=$1
out=$2
mkdir -p "$out"
moments="$out/moments.txt"
dates="$out/dates.txt"

TZ=UTC awk 'BEGIN {
  srand(27)
  # Sorted, as logs are: every 3137 seconds through 2026 and 2027, in the forms of a line.
  for (i = 0; i < 20000; i++) {
    t = 1767225600 + i * 3137
    f = i % 7
    if (f == 0) printf "%s\n", strftime("%Y-%m-%dT%H:%M:%S", t, 1)
    else if (f == 1) printf "%s\n", strftime("%Y-%m-%d %H:%M", t, 1)
    else if (f == 2) printf "%s.%03d\n", strftime("%Y-%m-%d %H:%M:%S", t, 1), i % 1000
    else if (f == 3) printf "%s\n", strftime("%Y-%m-%d", t, 1)
    else if (f == 4) printf "%s,5\n", strftime("%Y-%m-%dt%H:%M:%S", t, 1)
    else if (f == 5) printf " %s\t\r\n", strftime("%Y-%m-%d %H:%M:%S", t, 1)
    else printf "%s.000\n", strftime("%Y-%m-%d %H:%M:%S", t, 1)
  }
  # With Z or an offset right after the time, as logs write them.
  for (i = 0; i < 6000; i++) {
    t = 1774000000 + i * 1201
    f = i % 6
    if (f == 0) printf "%sZ\n", strftime("%Y-%m-%dT%H:%M:%S", t, 1)
    else if (f == 1) printf "%s.250z\n", strftime("%Y-%m-%dT%H:%M:%S", t, 1)
    else if (f == 2) printf "%s+05:30\n", strftime("%Y-%m-%dT%H:%M:%S", t, 1)
    else if (f == 3) printf "%s-0800\n", strftime("%Y-%m-%dT%H:%M", t, 1)
    else if (f == 4) printf "%s+13\n", strftime("%Y-%m-%d %H:%M:%S", t, 1)
    else printf "%s -04:00\n", strftime("%Y-%m-%dT%H:%M:%S", t, 1)
  }
  # Random, 1900 to 2100.
  for (i = 0; i < 20000; i++) {
    t = int(rand() * 6311433600) - 2208988800
    printf "%s\n", strftime(i % 2 ? "%Y-%m-%d %H:%M:%S" : "%Y-%m-%dT%H:%M", t, 1)
  }
  # Every ten minutes of the days around the changes (local wall-clock times of any of the
  # source zones; skipped and repeated hours among them).
  split("2026-03-08 2026-11-01 2027-03-28 2027-10-31 2026-04-05 2026-10-04 2040-03-11 2040-11-04 2100-03-28 2100-10-31 1970-04-26 1945-08-14", days, " ")
  for (k = 1; k <= 12; k++) {
    split(days[k], p, "-")
    base = mktime(p[1] " " p[2] " " p[3] " 00 00 00")
    for (m = -1440; m < 2880; m += 10) printf "%s\n", strftime("%Y-%m-%d %H:%M", base + m * 60, 1)
  }
  # Across the year 1 and 9999 bounds.
  print "0001-01-01"; print "0001-01-01 00:00"; print "9999-12-31 23:59:59.999"; print "9999-12-31 20:00"
  # Forms the date reader takes beside the plain ones, zones in the text, and failures.
  n = split("2026-12-16  14:30|2026-12-16 9:05|2026-1-5 10:00|2026-12-16 10:00 pm|2026-12-16T14:00:00Z|" \
            "2026-12-16T14:00:00z|2026-12-16T14:00+05:30|2026-12-16 14:00 -0800|2026-12-16 14:00 +05|" \
            "2026-12-16 09:00 America/New_York|2026-12-16 09:00 Asia/Tokyo|2026-12-16 9:00 Tokyo|" \
            "2026-12-16 09:00 UTC|2026-12-16 09:00 GMT|2027-03-28 02:30 Europe/Berlin|2027-10-31 02:30 Europe/Berlin|" \
            "16 December 2026 14:30|Wednesday 2026-12-16|2026-12-16 +3d|" \
            "2026-02-29 10:00|2024-02-29 12:00|2026-12-16 24:00|2026-12-16 10:60|2026-12-16 14:30:60|" \
            "2026-13-01|2026-00-10|0000-01-01|12026-01-01|2026-12-16 14:30:05.|2026-12-16T|2026-12-16 14|" \
            "2026-12-16 14:3|2026-12-16 14:30:5|not a date|2026-12-16 09:00 Tokyp|2026-12-16 09:00 Europe/Berln|" \
            "2026-12-16 14:30:05.123456789|2026-12-16 14:30:05,25|2026-12-16T00:00:00.000|" \
            "2026-12-16 09:00 Köln|１２:００|2026-12-16\t14:30|2026-12-16T14:30 |2026-12-16T14:30+24|2026-12-16T14:30+1:|2026-12-16Z|2026-12-16+05", odd, "|")
  for (k = 1; k <= n; k++) print odd[k]
  print ""; print "   "; print "\t"
  printf "2026-12-16 23:59:59"
}' >"$moments"

TZ=UTC awk 'BEGIN {
  srand(25)
  for (i = 0; i < 30000; i++) printf "%s\n", strftime("%Y-%m-%d", 86400 * int(rand() * 36500) - 946771200, 1)
  print "0001-01-01"; print "9999-12-31"; print "2026-02-29"; print "16 Dec 2026"; print "2026-12-16 14:30"
  print " 2026-12-16 "; print "2026-12-16\r"; print ""; print "nonsense"
}' >"$dates"

run() {
  local name=$1
  shift
  local status=0
  "$@" >"$out/$name.out" 2>"$out/$name.err" || status=$?
  echo "$status" >"$out/$name.status"
}

export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The settings of the machine must not change the answers: a home of its own.
HOME=$(mktemp -d)
export HOME
trap 'rm -rf "$HOME"' EXIT

to=(--to America/New_York Europe/Berlin Australia/Lord_Howe Asia/Kolkata Asia/Kathmandu UTC America/St_Johns)
run utc-new-york env TZ=UTC "$program" convert - --from UTC --to America/New_York <"$moments"
run text env TZ=UTC "$program" convert - --from America/New_York "${to[@]}" <"$moments"
run later env TZ=UTC "$program" convert - --from America/New_York "${to[@]}" --later <"$moments"
run local env TZ=Europe/Berlin "$program" convert - --to Asia/Tokyo Australia/Sydney <"$moments"
run lord-howe env TZ=UTC "$program" convert - --from Australia/Lord_Howe --to Pacific/Chatham America/Sao_Paulo <"$moments"
run json env TZ=UTC "$program" convert - --from America/New_York "${to[@]}" --json <"$moments"
run json-lines env TZ=UTC "$program" convert - --from Europe/Berlin "${to[@]}" --json-lines <"$moments"
run csv env TZ=UTC "$program" convert - --from America/New_York "${to[@]}" --csv <"$moments"
run fixed env TZ=UTC "$program" convert - --from Asia/Kolkata --to Etc/GMT+5 America/New_York <"$moments"
run facts-csv env TZ=UTC "$program" facts - --fields date,weekday,iso_week,day_of_year --csv --locale en_US <"$dates"
run facts-text env TZ=UTC "$program" facts - --fields date,weekday,iso_week,day_of_year --locale en_US <"$dates"
run facts-json env TZ=UTC "$program" facts - --fields date,weekday,iso_week,day_of_year --json --locale en_US <"$dates"
run facts-json-lines env TZ=UTC "$program" facts - --fields date,weekday,iso_week --json-lines --locale de_DE <"$dates"
wc -l "$moments" "$dates" | head -2
