#!/usr/bin/env bash
# Screenshots of the real game window on a virtual 1920 x 1080 screen: as it
# opens, after F11 (borderless fullscreen, letterboxed), and after Alt+Enter
# (back to the window). For looking at, not a test.
#
#   tests/scripts/fullscreen_shots.sh [OUT_DIR]     (default: build/shots)
#
# Needs a built game (scripts/play.sh or scripts/test.sh) and the packages of
# `scripts/setup.sh shots`, which it installs when missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/setup.sh shots
out=$(realpath -m "${1:-build/shots}")
mkdir -p "$out"
game=$(realpath build/korvandelis)
[ -x "$game" ] || { echo "fullscreen_shots.sh: build the game first" >&2; exit 1; }

# Runs inside the virtual display: a window manager (fullscreen is asked of
# it), the game without sound, key presses sent to the game's window.
inner='
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  SDL_AUDIODRIVER=dummy "$GAME" &
  pid=$!
  window=$(xdotool search --sync --name KORVANDELIS | head -1)
  sleep 4
  import -window root "$OUT/1-windowed.png"
  xdotool windowactivate --sync "$window"
  xdotool key F11
  sleep 2
  import -window root "$OUT/2-fullscreen-f11.png"
  xdotool key alt+Return
  sleep 2
  import -window root "$OUT/3-windowed-again.png"
  kill "$pid" "$wm"
  wait "$pid" 2>/dev/null || true
'
GAME=$game OUT=$out xvfb-run -a -s "-screen 0 1920x1080x24" bash -c "$inner"
ls "$out"
