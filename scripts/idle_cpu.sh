#!/usr/bin/env bash
# Idle CPU of a running Quillory: the ticks (utime + stime of /proc/<pid>/stat) that the process
# spends while nobody touches it, under Xvfb, in four states:
#   - "Date" tab showing, "Animate On / Off" checked (the about panel hidden),
#   - "Settings" tab showing, animation on (the about panel turning),
#   - the window unmapped, as a window manager does when it minimises it, animation on,
#   - "Settings" tab showing, animation off.
# Each run starts a copy of the program in a scratch folder of its own, whose quillory.ini sets
# "Animate". The Settings tab is reached as a user reaches it, Ctrl+Page Up from the first tab
# (xdotool); the script then waits for the 2-second fly-in to end before it samples.
#
#   scripts/idle_cpu.sh [executable [peer]]   (default: build/app/quillory)
#   IDLE_SECONDS=10   length of one sample
#   IDLE_ROUNDS=1     samples per state, to see the spread on a busy machine
#   IDLE_SHOTS=dir    also save 10 screenshots of the window, 100 ms apart, with the panel turning
# With a peer (another build, say of an older commit) the two run in turns, state by state, and
# the ratio of their ticks is printed. Measure on a quiet machine: other processes' load makes
# every tick dearer.
set -euo pipefail
cd "$(dirname "$0")/.."

# The script runs itself again inside Xvfb.
if [ -z "${IDLE_INSIDE_XVFB:-}" ]; then
  exe=$(realpath "${1:-build/app/quillory}")
  peer=${2:+$(realpath "$2")}
  for program in "$exe" ${peer:+"$peer"}; do
    [ -x "$program" ] || { echo "no executable at $program (build first)" >&2; exit 1; }
  done
  command -v xdotool >/dev/null || { echo "xdotool is missing: run scripts/setup.sh" >&2; exit 1; }
  if [ -n "${IDLE_SHOTS:-}" ]; then
    mkdir -p "$IDLE_SHOTS"
    IDLE_SHOTS=$(realpath "$IDLE_SHOTS")
    export IDLE_SHOTS
  fi
  IDLE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x900x24" bash "$0" "$exe" ${peer:+"$peer"}
fi

seconds=${IDLE_SECONDS:-10}
rounds=${IDLE_ROUNDS:-1}
shots=${IDLE_SHOTS:-}
hz=$(getconf CLK_TCK)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
declare -A used  # "program|state" -> ticks summed over the rounds

# utime + stime, read after the command name, which may hold blanks.
ticks() {
  local s
  s=$(cat "/proc/$1/stat")
  s=${s##*) }
  set -- $s
  echo $((${12} + ${13}))
}

percent() { awk -v t="$1" -v s="$2" -v hz="$hz" 'BEGIN { printf "%5.2f%%", 100 * t / (hz * s) }'; }

sample() {  # program state pid
  local before after
  before=$(ticks "$3")
  sleep "$seconds"
  after=$(ticks "$3")
  used["$1|$2"]=$((${used["$1|$2"]:-0} + after - before))
  printf '%-44s %-42s %4d ticks in %d s  %s of a core\n' "$(basename "$(dirname "$1")")/$(basename "$1")" "$2" \
    $((after - before)) "$seconds" "$(percent $((after - before)) "$seconds")"
}

start() {  # program animate(1/0) -> pid, win
  local folder
  folder=$(mktemp -d -p "$scratch")
  cp "$1" "$folder/quillory"
  printf '[Settings]\r\nAnimate=%s\r\n' "$2" >"$folder/quillory.ini"
  "$folder/quillory" >/dev/null 2>&1 &
  pid=$!
  win=$(xdotool search --sync --onlyvisible --name '^Quillory - Brindlewick$' | head -n 1)
  sleep 2  # start-up done, first frames painted
}

stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; }

to_settings_tab() {
  xdotool windowfocus --sync "$win"
  xdotool key --clearmodifiers ctrl+Prior
  sleep 3  # the fly-in takes 2 s
}

measure() {  # program
  start "$1" 1
  sample "$1" "Date tab, animation on" "$pid"
  to_settings_tab
  sample "$1" "Settings tab, animation on" "$pid"
  if [ -n "$shots" ]; then
    for i in $(seq -w 1 10); do import -window "$win" "$shots/turning-$i.png"; sleep 0.1; done
    shots=""  # of the first program only
  fi
  xdotool windowunmap --sync "$win"
  sleep 1
  sample "$1" "window unmapped (minimised), animation on" "$pid"
  stop

  start "$1" 0
  to_settings_tab
  sample "$1" "Settings tab, animation off" "$pid"
  stop
}

for ((round = 0; round < rounds; round++)); do
  for program in "$@"; do measure "$program"; done
done

if [ $# -eq 2 ]; then
  echo
  echo "ratio $(basename "$1") / $(basename "$2") over $rounds round(s):"
  for state in "Date tab, animation on" "Settings tab, animation on" \
    "window unmapped (minimised), animation on" "Settings tab, animation off"; do
    awk -v a="${used["$1|$state"]}" -v b="${used["$2|$state"]}" -v s="$state" \
      'BEGIN { printf "  %-42s %4d / %4d ticks = %s\n", s, a, b, b ? sprintf("%.2f", a / b) : "-" }'
  done
fi
