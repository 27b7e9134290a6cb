#!/usr/bin/env bash
# Builds the benchmarks and runs them all, then times the program's start-up to its first shown
# window and measures its peak memory, then times the command line against dseq (dateutils) and
# on its own. Prints every ratio and figure with its target.
#   ./scripts/bench.sh            (on a shared machine, run it when the machine is quiet)
#   ./scripts/bench.sh cli        the command line's comparisons alone (no Google benchmarks, no window)
# Start-up: the program quits right after its first frame when QUILLORY_QUIT_AFTER_SHOW=1, on
# Qt's offscreen platform; "warm" means after a few runs that are not counted (files cached).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-all}

./scripts/setup.sh
missing=()
for p in hyperfine time dateutils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S . -B build -G Ninja -DQUILLORY_BENCHMARKS=ON >/dev/null
benches=(bench_date_time bench_date_format bench_working_days bench_passes bench_local_zone bench_refresh bench_ini_file
  bench_zone_convert bench_zone_lines bench_calendars)
available=()
for b in "${benches[@]}"; do
  [ -f "bench/${b#bench_}_bench.cpp" ] && available+=("$b")
done
if [ "$mode" = cli ]; then available=(); fi
cmake --build build --target quillory startup_peer "${available[@]}"

for b in "${available[@]}"; do
  echo
  echo "== $b"
  # Five repetitions: the ratios take the fastest, as noise only ever adds time.
  "./build/bench/$b" --benchmark_repetitions=5 --benchmark_color=false
done

# The program runs from a scratch folder so that its settings file beside it is its own.
run_dir=build/bench-run
mkdir -p "$run_dir"
cp build/app/quillory "$run_dir/quillory"
export QT_QPA_PLATFORM=offscreen QUILLORY_QUIT_AFTER_SHOW=1
"$run_dir/quillory" 2>/dev/null  # writes the settings file once, as a program used before has one
if [ "$mode" != cli ]; then

echo
echo "== start-up to the first shown window (target: under 150 ms warm)"
hyperfine --warmup 3 --runs 20 --style basic --export-csv "$run_dir/startup.csv" "$run_dir/quillory" 2>/dev/null
awk -F, 'NR == 2 { printf "start-up: mean %.1f ms, median %.1f ms, min %.1f ms (target < 150 ms); CPU %.1f ms (user + system)\n", $2 * 1000, $4 * 1000, $7 * 1000, ($5 + $6) * 1000 }' \
  "$run_dir/startup.csv"

echo
echo "== start-up to the first shown frame against a plain Qt Widgets program with a tab widget and as many line edits, side by side (target: at most 1.25x)"
hyperfine -N --warmup 3 --runs 30 --style basic --export-csv "$run_dir/startup-peer.csv" \
  -n quillory "$run_dir/quillory" -n peer build/bench/startup_peer 2>/dev/null
awk -F, '$1 == "quillory" { qm = $4; qn = $7; qc = $5 + $6 } $1 == "peer" { pm = $4; pn = $7; pc = $5 + $6 }
  END { printf "quillory / peer: median %.2f (%.1f ms / %.1f ms), fastest %.2f, CPU %.2f (target <= 1.25)\n", qm / pm, qm * 1000, pm * 1000, qn / pn, qc / pc }' \
  "$run_dir/startup-peer.csv"

echo
echo "== start-up with a country's holidays chosen, beside the same start-up without (target: at most 1.05x)"
# The same program from a folder of its own, whose settings file chooses Bavaria: its data is
# loaded and the calendars mark its days off before the first frame.
country_dir="$run_dir/country"
mkdir -p "$country_dir"
cp build/app/quillory "$country_dir/quillory"
"$country_dir/quillory" 2>/dev/null
grep -q '^\[WorldHolidays\]' "$country_dir/quillory.ini" || printf '[WorldHolidays]\nCountry=DE-BY\n' >>"$country_dir/quillory.ini"
hyperfine -N --warmup 5 --runs 40 --style basic --export-csv "$run_dir/startup-country.csv" \
  -n country "$country_dir/quillory" -n none "$run_dir/quillory" 2>/dev/null
awk -F, '$1 == "country" { c = $4 } $1 == "none" { n = $4 } END { printf "start-up with DE-BY: median %.1f ms, without %.1f ms: %.3fx (target <= 1.05x)\n", c * 1000, n * 1000, c / n }' \
  "$run_dir/startup-country.csv"

echo
echo "== peak memory of a started program (target: under 60 MB resident)"
/usr/bin/time -v "$run_dir/quillory" 2>"$run_dir/time.txt" >/dev/null
awk -F': ' '/Maximum resident set size/ { printf "peak resident: %.1f MB (target < 60 MB)\n", $2 / 1024 }' "$run_dir/time.txt"
fi

# The command line runs without a display, in the locale of the README's examples (under C the
# calendars shown by default ask ICU for their texts, which takes most of a run).
unset QT_QPA_PLATFORM QUILLORY_QUIT_AFTER_SHOW
export LANG=en_US.UTF-8 LC_ALL=
rows=(facts --from 1601-01-01 --to 2099-12-31 --fields date,weekday,iso_week --csv --locale en_US)
echo
echo "== rows of days against dseq, side by side (target: at most 0.5x dseq's wall time)"
# The same rows: our header aside, lines ending in CRLF (RFC 4180), the ISO week without dseq's
# leading zero (as the window writes it); dates and weekday names are the same texts.
if diff -q <("$run_dir/quillory" "${rows[@]}" | tail -n +2 | tr -d '\r' | awk -F, '{ printf "%s,%s,%02d\n", $1, $2, $3 }') \
  <(dateutils.dseq 1601-01-01 2099-12-31 -f '%F,%a,%V') >/dev/null; then
  echo "rows: the same $(dateutils.dseq 1601-01-01 2099-12-31 | wc -l) rows"
else
  echo "rows: DIFFERENT from dseq's"
fi
# Named runs: the CSV's first column would otherwise hold the commands, commas and all.
hyperfine -N --warmup 5 --runs 40 --style basic --export-csv "$run_dir/rows.csv" \
  -n quillory "$run_dir/quillory ${rows[*]}" -n dseq "dateutils.dseq 1601-01-01 2099-12-31 -f %F,%a,%V" 2>/dev/null
awk -F, 'NR == 2 { qm = $2; qd = $4; qn = $7 } NR == 3 { dm = $2; dd = $4; dn = $7 }
  END { printf "quillory / dseq: median %.2f (%.1f ms / %.1f ms), mean %.2f, fastest %.2f (target <= 0.5)\n",
        qd / dd, qd * 1000, dd * 1000, qm / dm, qn / dn }' "$run_dir/rows.csv"
dseq_row_ns=$(awk -F, 'NR == 3 { printf "%.1f", $4 * 1e9 / 182256 }' "$run_dir/rows.csv")

echo
echo "== every day of the years 1 to 9999 (3,652,059 rows)"
hyperfine -N --warmup 1 --runs 5 --style basic --export-csv "$run_dir/all.csv" \
  -n all "$run_dir/quillory facts --from 0001-01-01 --to 9999-12-31 --fields date,weekday,iso_week --csv --locale en_US" 2>/dev/null
awk -F, -v dseq="$dseq_row_ns" 'NR == 2 { printf "all the rows: median %.0f ms, %.1f ns a row (dseq: %s ns a row over 1601-2099)\n",
  $4 * 1000, $4 * 1e9 / 3652059, dseq }' "$run_dir/all.csv"

echo
echo "== quillory facts for one day, start to exit (target: under 30 ms warm)"
hyperfine -N --warmup 5 --runs 40 --style basic --export-csv "$run_dir/facts.csv" -n facts "$run_dir/quillory facts 2026-12-16" 2>/dev/null
# The processor time (user + system) is the figure a busy machine disturbs least.
awk -F, 'NR == 2 { printf "facts: mean %.1f ms, median %.1f ms, fastest %.1f ms, processor %.1f ms (target < 30 ms)\n", $2 * 1000, $4 * 1000, $7 * 1000, ($5 + $6) * 1000 }' \
  "$run_dir/facts.csv"

echo
echo "== quillory convert for one moment and three zones, start to exit, beside facts for one day (target: within 10%)"
hyperfine -N --warmup 5 --runs 40 --style basic --export-csv "$run_dir/convert.csv" \
  -n convert "$run_dir/quillory convert '2026-12-16 09:00 America/New_York' --to Asia/Tokyo Europe/Berlin Australia/Sydney" \
  -n facts "$run_dir/quillory facts 2026-12-16" 2>/dev/null
awk -F, 'NR == 2 { cm = $4; cp = $5 + $6 } NR == 3 { fm = $4; fp = $5 + $6 }
  END { printf "convert / facts: median %.2f (%.1f ms / %.1f ms), processor %.2f (target <= 1.10)\n", cm / fm, cm * 1000, fm * 1000, cp / fp }' \
  "$run_dir/convert.csv"

echo
echo "== 10,000 moments on the standard input, UTC to America/New_York, against dconv (target: at most 0.5x)"
moments="$run_dir/moments.txt"
awk 'BEGIN { for (i = 0; i < 10000; i++) { t = 1767225600 + i * 3137; printf "%s\n", strftime("%Y-%m-%d %H:%M:%S", t, 1) } }' >"$moments"
# The same wall-clock times: ours "2026-12-16T09:00:00 EST", dconv's "2026-12-16T09:00:00".
if diff -q <("$run_dir/quillory" convert - --from UTC --to America/New_York <"$moments" | cut -d' ' -f1) \
  <(dateutils.dconv --from-zone UTC --zone America/New_York -f '%FT%T' <"$moments") >/dev/null; then
  echo "stream: the same 10000 lines as dconv's"
else
  echo "stream: DIFFERENT from dconv's"
fi
hyperfine -N --warmup 3 --runs 20 --style basic --export-csv "$run_dir/stream.csv" \
  -n quillory "sh -c '$run_dir/quillory convert - --from UTC --to America/New_York <$moments'" \
  -n dconv "sh -c 'dateutils.dconv --from-zone UTC --zone America/New_York -f %FT%T <$moments'" 2>/dev/null
awk -F, 'NR == 2 { qm = $4 } NR == 3 { dm = $4 }
  END { printf "quillory / dconv: median %.2f (%.1f ms / %.1f ms) (target <= 0.5)\n", qm / dm, qm * 1000, dm * 1000 }' \
  "$run_dir/stream.csv"
# The start apart from the lines: one moment, and 100,000, each against dconv.
head -1 "$moments" >"$run_dir/moment.txt"
for i in 1 2 3 4 5 6 7 8 9 10; do cat "$moments"; done >"$run_dir/moments100k.txt"
hyperfine -N --warmup 3 --runs 20 --style basic --export-csv "$run_dir/stream-parts.csv" \
  -n quillory1 "sh -c '$run_dir/quillory convert - --from UTC --to America/New_York <$run_dir/moment.txt'" \
  -n dconv1 "sh -c 'dateutils.dconv --from-zone UTC --zone America/New_York -f %FT%T <$run_dir/moment.txt'" \
  -n quillory100k "sh -c '$run_dir/quillory convert - --from UTC --to America/New_York <$run_dir/moments100k.txt'" \
  -n dconv100k "sh -c 'dateutils.dconv --from-zone UTC --zone America/New_York -f %FT%T <$run_dir/moments100k.txt'" 2>/dev/null
awk -F, 'NR == 2 { q1 = $4 } NR == 3 { d1 = $4 } NR == 4 { q = $4 } NR == 5 { d = $4 }
  END { printf "one moment, start to exit: quillory %.1f ms, dconv %.1f ms; a line: quillory %.2f us, dconv %.2f us (%.2f)\n",
        q1 * 1000, d1 * 1000, (q - q1) * 1e6 / 99999, (d - d1) * 1e6 / 99999, (q - q1) / (d - d1) }' "$run_dir/stream-parts.csv"

# Scripts' command line: a stream of dates, one day's start to exit, working days.
echo
echo "== 60,000 ISO dates on the standard input against dconv, side by side (target: at most 0.5x dconv's wall time)"
dates="$run_dir/dates.txt"
awk 'BEGIN { srand(25); for (i = 0; i < 60000; i++) printf "%s\n", strftime("%Y-%m-%d", 86400 * int(rand() * 36500) - 946771200, 1) }' >"$dates"
# The same rows once our header and CRLF are set aside and the ISO week has dconv's leading zero.
if diff -q <("$run_dir/quillory" facts - --fields date,weekday,iso_week,day_of_year --csv --locale en_US <"$dates" |
  tail -n +2 | tr -d '\r' | awk -F, '{ printf "%s,%s,%02d,%03d\n", $1, $2, $3, $4 }') \
  <(dateutils.dconv -f '%F,%a,%V,%j' <"$dates") >/dev/null; then
  echo "stream: the same 60000 rows as dconv's"
else
  echo "stream: DIFFERENT from dconv's"
fi
hyperfine -N --warmup 3 --runs 20 --style basic --export-csv "$run_dir/dates.csv" \
  -n quillory "sh -c '$run_dir/quillory facts - --fields date,weekday,iso_week,day_of_year --csv --locale en_US <$dates'" \
  -n dconv "sh -c 'dateutils.dconv -f %F,%a,%V,%j <$dates'" 2>/dev/null
awk -F, 'NR == 2 { qm = $4 } NR == 3 { dm = $4 }
  END { printf "quillory / dconv: median %.2f (%.1f ms / %.1f ms) (target <= 0.5)\n", qm / dm, qm * 1000, dm * 1000 }' \
  "$run_dir/dates.csv"

echo
echo "== the same 60,000 dates written with month names (16 Dec 2026), beside them in ISO form (no target; a line's cost)"
# Such lines go through the date reader and the other calendars' month names, not the ISO fast path.
named="$run_dir/named-dates.txt"
LC_ALL=C awk 'BEGIN { srand(25); for (i = 0; i < 60000; i++) printf "%s\n", strftime("%d %b %Y", 86400 * int(rand() * 36500) - 946771200, 1) }' >"$named"
if diff -q <("$run_dir/quillory" facts - --fields date --csv --locale en_US <"$named") \
  <("$run_dir/quillory" facts - --fields date --csv --locale en_US <"$dates") >/dev/null; then
  echo "named: the same 60000 dates as the ISO lines"
else
  echo "named: DIFFERENT from the ISO lines"
fi
hyperfine -N --warmup 3 --runs 10 --style basic --export-csv "$run_dir/named.csv" \
  -n named "sh -c '$run_dir/quillory facts - --fields date --csv --locale en_US <$named'" \
  -n iso "sh -c '$run_dir/quillory facts - --fields date --csv --locale en_US <$dates'" 2>/dev/null
awk -F, 'NR == 2 { n = $4 } NR == 3 { i = $4 }
  END { printf "named / ISO: median %.1f (%.1f ms / %.1f ms), a named line %.2f us\n", n / i, n * 1000, i * 1000, (n - i) * 1e6 / 60000 }' \
  "$run_dir/named.csv"

echo
echo "== facts for one day, start to exit, against dconv and GNU date (targets: at most 3.5x and 2.5x)"
hyperfine -N --warmup 5 --runs 40 --style basic --export-csv "$run_dir/day.csv" \
  -n quillory "$run_dir/quillory facts 2026-12-16" \
  -n dconv "dateutils.dconv 2026-12-16 -f '%F %j %V %u'" \
  -n date "date -d 2026-12-16 '+%F %j %V %u %s'" 2>/dev/null
awk -F, 'NR == 2 { q = $4 } NR == 3 { d = $4 } NR == 4 { g = $4 }
  END { printf "quillory / dconv: median %.2f (%.2f ms / %.2f ms) (target <= 3.5)\nquillory / date: median %.2f (%.2f ms) (target <= 2.5)\n", q / d, q * 1000, d * 1000, q / g, g * 1000 }' \
  "$run_dir/day.csv"

echo
echo "== between one year with working days under a preset, against plain between (target: within 10%)"
hyperfine -N --warmup 5 --runs 40 --style basic --export-csv "$run_dir/between.csv" \
  -n working "$run_dir/quillory between 2026-01-01 2026-12-31 --working-days --preset us" \
  -n plain "$run_dir/quillory between 2026-01-01 2026-12-31" 2>/dev/null
awk -F, 'NR == 2 { w = $4 } NR == 3 { p = $4 }
  END { printf "working days / plain: median %.2f (%.2f ms / %.2f ms) (target <= 1.10)\n", w / p, w * 1000, p * 1000 }' \
  "$run_dir/between.csv"

echo
echo "== between a century with working days, a country's holidays against a preset's, side by side (target: at most 1.2x)"
# The same span and the same German holidays: the country's from its rules, every year evaluated
# as the count reaches it, the preset's by class of year.
hyperfine -N --warmup 10 --runs 100 --style basic --export-csv "$run_dir/century.csv" \
  -n country "$run_dir/quillory between 2000-01-01 2100-01-01 --working-days --country DE" \
  -n preset "$run_dir/quillory between 2000-01-01 2100-01-01 --working-days --preset germany" 2>/dev/null
awk -F, 'NR == 2 { c = $4 } NR == 3 { p = $4 }
  END { printf "country / preset: median %.2f (%.2f ms / %.2f ms) (target <= 1.20)\n", c / p, c * 1000, p * 1000 }' \
  "$run_dir/century.csv"
