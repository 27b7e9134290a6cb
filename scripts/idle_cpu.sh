#!/usr/bin/env bash
# Idle CPU of a running Quillory: the ticks (utime + stime of /proc/<pid>/stat) that the process
# spends while nobody touches it, under Xvfb, in four states:
#   - "Settings" tab showing, "Animate On / Off" checked (the about panel turning),
#   - "Settings" tab showing, "Animate On / Off" clear,
#   - "Date" tab showing, animation on (the about panel hidden),
#   - the window unmapped, as a window manager does when it minimises it, animation on.
# Each state runs a copy of the program in a scratch folder of its own, whose quillory.ini sets
# "Animate". The Settings tab is reached as a user reaches it: Ctrl+Page Up from the first tab
# (xdotool), after which the script waits for the 2-second fly-in to end before sampling.
#
#   scripts/idle_cpu.sh [executable]        (default: build/app/quillory)
#   IDLE_SECONDS=10   length of one sample
#   IDLE_ROUNDS=1     samples per state, to see the spread on a busy machine
#   IDLE_SHOTS=dir    also save 10 screenshots of the window, 100 ms apart, with the panel turning
set -euo pipefail
cd "$(dirname "$0")/.."

exe=$(realpath "${1:-build/app/quillory}")
seconds=${IDLE_SECONDS:-10}
rounds=${IDLE_ROUNDS:-1}
shots=${IDLE_SHOTS:-}
[ -x "$exe" ] || { echo "no executable at $exe (build first)" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is missing: run scripts/setup.sh" >&2; exit 1; }
[ -z "$shots" ] || { mkdir -p "$shots"; shots=$(realpath "$shots"); }

# The script runs itself again inside Xvfb.
if [ -z "${IDLE_INSIDE_XVFB:-}" ]; then
  echo "$exe"
  IDLE_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x900x24" bash "$0" "$exe"
fi

measure() {
  local hz
  hz=$(getconf CLK_TCK)
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT

  # utime + stime, read after the command name, which may hold blanks.
  ticks() { local s; s=$(cat "/proc/$1/stat"); s=${s##*) }; set -- $s; echo $((${12} + ${13})); }

  sample() {  # label pid
    local before after used
    before=$(ticks "$2"); sleep "$seconds"; after=$(ticks "$2")
    used=$((after - before))
    awk -v l="$1" -v t="$used" -v s="$seconds" -v hz="$hz" \
      'BEGIN { printf "%-40s %5d ticks in %2d s  %5.2f%% of a core\n", l, t, s, 100 * t / (hz * s) }'
  }

  start() {  # animate (1/0) -> sets pid and win
    local folder="$scratch/run$1"
    mkdir -p "$folder"
    cp "$exe" "$folder/quillory"
    printf '[Settings]\r\nAnimate=%s\r\n' "$1" >"$folder/quillory.ini"
    "$folder/quillory" >/dev/null 2>&1 &
    pid=$!
    win=$(xdotool search --sync --onlyvisible --name '^Quillory - Brindlewick$' | head -n 1)
    sleep 2  # start-up work done, first frames painted
  }

  stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; }

  to_settings_tab() {
    xdotool windowfocus --sync "$win"
    xdotool key --clearmodifiers ctrl+Prior
    sleep 3  # the fly-in takes 2 s
  }

  start 1
  for ((r = 0; r < rounds; r++)); do sample "Date tab, animation on" "$pid"; done
  to_settings_tab
  for ((r = 0; r < rounds; r++)); do sample "Settings tab, animation on" "$pid"; done
  if [ -n "$shots" ]; then
    for i in $(seq -w 1 10); do import -window "$win" "$shots/turning-$i.png"; sleep 0.1; done
  fi
  xdotool windowunmap --sync "$win"
  sleep 1
  for ((r = 0; r < rounds; r++)); do sample "window unmapped (minimised), animation on" "$pid"; done
  stop

  start 0
  to_settings_tab
  for ((r = 0; r < rounds; r++)); do sample "Settings tab, animation off" "$pid"; done
  stop
}

measure
