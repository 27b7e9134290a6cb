#!/usr/bin/env bash
# The real window under a window manager (openbox on a display of Xvfb's): five starts in a row
# restore the position the one before saved, and a saved position that put the title bar above
# every screen opens with the title bar on the screen.
#   window_manager_test.sh PROGRAM
set -euo pipefail
program=${1:?usage: window_manager_test.sh PROGRAM}
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

# The program beside its own settings file; it quits a while after its first frame, once the
# window manager has framed it, and saves as at any exit.
cp "$program" "$work/quillory"
start() {
  QT_QPA_PLATFORM=xcb QUILLORY_QUIT_AFTER_SHOW=2500 XDG_CONFIG_HOME="$work/config" "$work/quillory" 2>"$work/errors" || {
    cat "$work/errors" >&2; echo "the program failed" >&2; exit 1; }
}
saved() { sed -n "s/^$1=//p" "$work/quillory.ini"; }

# A window manager on a loaded machine now and then places a window by its own policy instead of
# where the window asked to be (seen at a load of 30 on 15 cores, not on an idle machine): a
# fault of the program walks or misplaces the window at every attempt, so a second attempt
# that passes is a pass, and a failed first attempt is shown.
attempt() {
  failed=0
  printf '[Settings]\nTop=80\nLeft=100\n' >"$work/quillory.ini"
  for run in 1 2 3 4 5; do
    start
    if [ "$(saved Top)" != 80 ] || [ "$(saved Left)" != 100 ]; then
      echo "start $run saved Top=$(saved Top) Left=$(saved Left), not Top=80 Left=100" >&2
      failed=1
    fi
  done

  # Above every screen: the window opens with its frame, title bar and all, on the screen.
  printf '[Settings]\nTop=-500\nLeft=100\n' >"$work/quillory.ini"
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" "$work/quillory" 2>/dev/null &
  shown=$!
  pids+=($shown)
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Quillory - ' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  # The window manager frames and places the window in its own time: wait, up to ten seconds, for
  # the title bar (the frame's top, above the window) to show at least half its height. The
  # program cannot know the frame's height before it is framed, so a pixel or two may stand off.
  client_top="" title_bar="" frame_top=-1 visible=0
  for _ in $(seq 50); do
    sleep 0.2
    title_bar=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = *[0-9]*, *[0-9]*, *\([0-9]*\),.*/\1/p')
    client_top=$(xwininfo -id "$window" 2>/dev/null | sed -n 's/^ *Absolute upper-left Y: *//p')
    [ -n "$title_bar" ] && [ -n "$client_top" ] || continue
    frame_top=$((client_top - title_bar))
    [ "$client_top" -ge $((title_bar / 2)) ] && visible=1 && break
  done
  if [ "$visible" != 1 ]; then
    echo "Top=-500 opened with the frame at $frame_top and the window at $client_top" >&2
    failed=1
  fi
  kill "$shown" 2>/dev/null || true
  wait "$shown" 2>/dev/null || true

  [ "$failed" = 0 ]
}
failed=1
for try in 1 2; do
  if attempt; then failed=0; break; fi
  [ "$try" = 1 ] && echo "attempt 1 failed; trying once more" >&2
done
[ "$failed" = 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$failed"
