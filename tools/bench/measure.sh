#!/usr/bin/env bash
# Whole-process figures of two builds of the game, measured side by side
# (old and new runs alternate, so both see the same machine load):
#
#   tools/bench/measure.sh OLD_BUILD NEW_BUILD [ROUNDS]      (default 3 rounds)
#
# Each build folder holds korvandelis, korvandelis-headless and the assets.
# Per build, the median over the rounds of:
#   - headless `--frames 1`: wall time and peak resident memory (program
#     start to the first pass presented, the whole catalogue loaded);
#   - the real game on a virtual screen (xvfb-run, openbox, SDL's dummy
#     sound driver): time from program start to the first picture in the
#     window, peak resident memory, the processor time of the game (all its
#     threads) over 20 s of a battle of two computer players reached through
#     the menus with xdotool, and the frame rate and the standard deviation of
#     the frame times over those 20 s.
# The first picture and the frame times come from tools/bench/present_clock.c
# (built as libkorvandelis-present-clock.so beside the benchmark), preloaded
# into the game to note when each picture is handed to the window.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
old=$(realpath "$1")
new=$(realpath "$2")
rounds=${3:-3}
shim=$(realpath "${PRESENT_CLOCK:-$here/../../build/libkorvandelis-present-clock.so}")
[ -f "$shim" ] || { echo "measure.sh: build the korvandelis-present-clock target first" >&2; exit 1; }
for tool in xvfb-run xdotool openbox; do
  command -v $tool >/dev/null || { echo "measure.sh: needs $tool (scripts/setup.sh shots)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One headless run: "seconds KiB".
headless() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$1/korvandelis-headless" --frames 1 >/dev/null
  cat "$work/time"
}

# One run of the real game in a virtual display: "first-picture-s KiB cpu-% fps sd-ms".
# The menus: title, player 1 and player 2 to the computer, both characters,
# the first stage; the taps are half a second apart.
game() {
  local build=$1 log=$work/presents rss=$work/rss
  GAME=$build/korvandelis SHIM=$shim LOG=$log RSS=$rss OUT=$work/game xvfb-run -a \
    -s "-screen 0 1024x768x24" bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    start=$(date +%s%N)
    PRESENT_LOG=$LOG LD_PRELOAD=$SHIM SDL_AUDIODRIVER=dummy /usr/bin/time -f "%M" -o "$RSS" "$GAME" &
    timer=$!
    window=$(xdotool search --sync --name KORVANDELIS | head -1)
    sleep 3
    pid=$(pgrep -P $timer)
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    for k in space Left space Left space space space space; do
      xdotool key --delay 30 $k
      sleep 0.6
    done
    sleep 8  # the fade into the battle and the countdown
    ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
    t0=$(date +%s%N); c0=$(ticks)
    sleep 20
    t1=$(date +%s%N); c1=$(ticks)
    kill -TERM $pid; wait $timer || true
    kill $wm 2>/dev/null || true
    echo "$start $t0 $t1 $c0 $c1 $(getconf CLK_TCK)" > "$OUT"
  '
  read -r start t0 t1 c0 c1 hz < "$work/game"
  python3 - "$log" "$start" "$t0" "$t1" "$c0" "$c1" "$hz" "$(cat "$rss")" <<'EOF'
import statistics, sys
log, start, t0, t1, c0, c1, hz, rss = sys.argv[1], *map(int, sys.argv[2:])
times = [int(line) for line in open(log)]
first = (times[0] - start) / 1e9
window = [t for t in times if t0 <= t <= t1]
gaps = [(b - a) / 1e6 for a, b in zip(window, window[1:])]
cpu = (c1 - c0) / hz / ((t1 - t0) / 1e9) * 100
fps = len(gaps) / ((window[-1] - window[0]) / 1e9)
print(f"{first:.3f} {rss} {cpu:.1f} {fps:.1f} {statistics.pstdev(gaps):.2f}")
EOF
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

for r in $(seq "$rounds"); do
  for side in old new; do
    build=${!side}
    echo "$(headless "$build")" >> "$work/$side.headless"
    echo "$(game "$build")" >> "$work/$side.game"
    echo "round $r $side: headless $(tail -1 "$work/$side.headless"), game $(tail -1 "$work/$side.game")" >&2
  done
done

column() { awk -v c="$2" '{print $c}' "$work/$1" | median; }
printf "%-52s %12s %12s\n" "Measure (median of $rounds)" "old" "new"
row() { printf "%-52s %12s %12s\n" "$1" "$(column old.$2 $3)" "$(column new.$2 $3)"; }
row "Start to the first picture in the window (s)" game 1
row "Headless --frames 1 wall time (s)" headless 1
row "Peak resident memory, headless --frames 1 (KiB)" headless 2
row "Peak resident memory, real game (KiB)" game 2
row "Processor use in battle at 60 fps (% of a core)" game 3
row "Frames per second in battle" game 4
row "Standard deviation of frame times (ms)" game 5
