#!/usr/bin/env bash
# Two real online windows on one virtual screen: a host and a joiner talking
# over loopback through the poor-network relay (100 ms round trip, 5 % loss),
# each with scripted presses, straight into a battle. Saves each side's
# picture of the same frame mid-battle and the whole screen with both
# windows side by side. For looking at, not a test.
#
#   tests/scripts/online_windows.sh [OUT_DIR]     (default: build/shots)
#
# Needs a built korvandelis-online and the packages of `scripts/setup.sh shots`.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/setup.sh shots
out=$(realpath -m "${1:-build/shots}")
mkdir -p "$out"
online=$(realpath build/korvandelis-online)
[ -x "$online" ] || { echo "online_windows.sh: build korvandelis-online first" >&2; exit 1; }

inner='
  export SDL_AUDIODRIVER=dummy
  "$ONLINE" relay 23491 23490 &
  relay=$!
  timeout 40 "$ONLINE" host 23490 --script 32 --battle 4,6,2 --wait 20 --screenshot 600:"$OUT/online-host.png" &
  host=$!
  sleep 3
  timeout 40 "$ONLINE" join 127.0.0.1:23491 --script 32 --battle 4,6,2 --screenshot 600:"$OUT/online-join.png" &
  join=$!
  sleep 4
  xdotool windowmove "$(xdotool search --name "player 1" | head -1)" 0 0
  xdotool windowmove "$(xdotool search --name "player 2" | head -1)" 660 0
  sleep 10
  import -window root "$OUT/online-both.png"
  sleep 3
  kill $host $join $relay 2>/dev/null || true
  wait $host $join 2>/dev/null || true
'
OUT="$out" ONLINE="$online" xvfb-run -a -s "-screen 0 1320x560x24" bash -c "$inner"
echo "online_windows.sh: pictures in $out"
cmp -s "$out/online-host.png" "$out/online-join.png" && echo "online_windows.sh: both sides showed the same frame 600"
