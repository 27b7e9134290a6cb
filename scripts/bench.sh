#!/usr/bin/env bash
# Builds the benchmarks and runs them all, then times the program's start-up to its first shown
# window and measures its peak memory. Prints every ratio and figure with its target.
#   ./scripts/bench.sh            (on a shared machine, run it when the machine is quiet)
# Start-up: the program quits right after its first frame when QUILLORY_QUIT_AFTER_SHOW=1, on
# Qt's offscreen platform; "warm" means after a few runs that are not counted (files cached).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
missing=()
for p in hyperfine time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S . -B build -G Ninja -DQUILLORY_BENCHMARKS=ON >/dev/null
benches=(bench_date_time bench_date_format bench_working_days bench_passes bench_local_zone bench_refresh bench_ini_file)
available=()
for b in "${benches[@]}"; do
  [ -f "bench/${b#bench_}_bench.cpp" ] && available+=("$b")
done
cmake --build build --target quillory "${available[@]}"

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

echo
echo "== start-up to the first shown window (target: under 150 ms warm)"
hyperfine --warmup 3 --runs 20 --style basic --export-csv "$run_dir/startup.csv" "$run_dir/quillory" 2>/dev/null
awk -F, 'NR == 2 { printf "start-up: mean %.1f ms, median %.1f ms, min %.1f ms (target < 150 ms); CPU %.1f ms (user + system)\n", $2 * 1000, $4 * 1000, $7 * 1000, ($5 + $6) * 1000 }' \
  "$run_dir/startup.csv"

echo
echo "== peak memory of a started program (target: under 60 MB resident)"
/usr/bin/time -v "$run_dir/quillory" 2>"$run_dir/time.txt" >/dev/null
awk -F': ' '/Maximum resident set size/ { printf "peak resident: %.1f MB (target < 60 MB)\n", $2 / 1024 }' "$run_dir/time.txt"
