#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quillory. Without a display it starts the
# program under Xvfb instead and saves a screenshot of the window.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF >/dev/null
cmake --build build

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/quillory
fi

shot="$PWD/build/quillory-screenshot.png"
echo "No display found: starting Quillory under Xvfb and saving a screenshot."
xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  ./build/app/quillory & pid=$!
  sleep 4
  # The window alone, not the whole screen around it.
  window=$(xwininfo -root -tree | awk "/\"Quillory - Brindlewick\"/ { print \$1; exit }")
  import -window "${window:-root}" "$1"
  kill $pid; wait $pid 2>/dev/null || true
' _ "$shot"
echo "Screenshot: $shot"
