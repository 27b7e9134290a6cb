#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer) and
# fuzzes each for a bounded time: ./scripts/fuzz.sh [seconds per target, default 60].
# New inputs collect in build-fuzz/work/<target>/ (the corpus in fuzz/corpus/ stays as it is);
# a finding is written to build-fuzz/artifacts/ and stops the script with its target's status.
# Replay one with: ./build-fuzz/<target> build-fuzz/artifacts/<file>
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: $0 [seconds per target]" >&2; exit 2; }

CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz

for target in format_date_value_fuzz parse_short_date_fuzz date_reader_fuzz ini_file_fuzz \
              tzif_reader_fuzz posix_zone_rule_fuzz holiday_rule_text_fuzz holiday_ics_fuzz \
              holiday_placement_fuzz settings_sections_fuzz zone_catalog_fuzz; do
  echo "== $target: $seconds s"
  # Inputs as large as the faults they look for need (as the ctest runs take them).
  case "$target" in
    holiday_ics_fuzz) max_len=-max_len=131072 ;;
    holiday_rule_text_fuzz|settings_sections_fuzz) max_len=-max_len=65536 ;;
    holiday_placement_fuzz) max_len=-max_len=16384 ;;
    *) max_len=-max_len=4096 ;;
  esac
  mkdir -p "build-fuzz/work/$target" build-fuzz/artifacts
  status=0
  "./build-fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 "$max_len" \
    -artifact_prefix="build-fuzz/artifacts/$target-" \
    "build-fuzz/work/$target" "fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1 || status=$?
  grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "build-fuzz/$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "build-fuzz/$target.log" >&2
    echo "$target found a fault (status $status): see build-fuzz/artifacts/" >&2
    exit 1
  fi
done
