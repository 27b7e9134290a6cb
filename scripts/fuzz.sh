#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer) and
# fuzzes each for a bounded time:
#   ./scripts/fuzz.sh [-j N] [seconds per target, default 60] [target ...]
# -j runs N targets at a time (default 1); without targets, all. The targets of the toolkit and
# the INI file come from the fuzz project (fuzz/, build-fuzz/); those of the command line
# (fuzz/command_line/) from the main project built with QUILLORY_LIBFUZZER (build-fuzz-cli/).
# New inputs collect in build-fuzz/work/<target>/ (the corpus in fuzz/corpus/ stays as it is);
# a finding is written to build-fuzz/artifacts/ and the script ends with status 1 once every
# target has run. Replay one with: ./build-fuzz/<target> build-fuzz/artifacts/<file>
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=1
if [ "${1:-}" = "-j" ]; then
  jobs="${2:-}"
  shift 2
fi
seconds="${1:-60}"
[ $# -gt 0 ] && shift
[[ "$seconds" =~ ^[0-9]+$ && "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [-j N] [seconds per target] [target ...]" >&2; exit 2; }

toolkit_targets=(format_date_value_fuzz parse_short_date_fuzz date_reader_fuzz ini_file_fuzz tzif_reader_fuzz
                 posix_zone_rule_fuzz holiday_rule_text_fuzz holiday_ics_fuzz holiday_placement_fuzz
                 settings_sections_fuzz zone_catalog_fuzz)
command_line_targets=(command_line_fuzz fact_sheet_fuzz)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${toolkit_targets[@]}" "${command_line_targets[@]}")

CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz-cli -G Ninja -DQUILLORY_LIBFUZZER=ON -DBUILD_TESTING=OFF \
  -DQUILLORY_SOAK_ONLY=ON >/dev/null
cmake --build build-fuzz-cli --target "${command_line_targets[@]}"
mkdir -p build-fuzz/artifacts

fuzz() {
  local target="$1" binary="./build-fuzz/$1" max_len=-max_len=4096 status=0
  # Inputs as large as the faults they look for need (as the ctest runs take them).
  case "$target" in
    holiday_ics_fuzz) max_len=-max_len=131072 ;;
    holiday_rule_text_fuzz|settings_sections_fuzz) max_len=-max_len=65536 ;;
    holiday_placement_fuzz) max_len=-max_len=16384 ;;
    command_line_fuzz|fact_sheet_fuzz) binary="./build-fuzz-cli/fuzz/command_line/$target" ;;
  esac
  local dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")  # the words the target's input is made of
  mkdir -p "build-fuzz/work/$target"
  "$binary" -max_total_time="$seconds" -print_final_stats=1 "$max_len" "${dict[@]}" \
    -artifact_prefix="build-fuzz/artifacts/$target-" \
    "build-fuzz/work/$target" "fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1 || status=$?
  {
    echo "== $target: $seconds s"
    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "build-fuzz/$target.log" || true
    if [ "$status" -ne 0 ]; then
      tail -n 60 "build-fuzz/$target.log"
      echo "$target found a fault (status $status): see build-fuzz/artifacts/"
    fi
  } >&2
  return "$status"
}

failed=0
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  fuzz "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
