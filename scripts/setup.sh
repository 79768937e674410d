#!/usr/bin/env bash
# Installs, from Debian's archive, what the game, its tools and its tests
# need. Safe to run again: it only installs what is missing, and never prompts.
#
#   scripts/setup.sh              everything
#   scripts/setup.sh play         only what building and playing the game needs
#   scripts/setup.sh play test    also what the test suite and benchmarks need
#   scripts/setup.sh shots        what the screenshot scripts in tests/scripts need
set -euo pipefail

# Building and playing: the compiler, SDL2 and its image, sound and text
# libraries, libdeflate (the pictures are inflated with it), fontconfig and
# the Japanese font the generated pictures use, and ENet, the UDP transport
# of online play.
play=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libdeflate-dev libfontconfig-dev fonts-ipafont-gothic
  libenet-dev
)
# The test suite and the benchmarks; xvfb for runs that need a display.
test=(
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth
)
# Screenshots of the real window on a virtual display: a window manager (for
# fullscreen), key presses sent to the window, and a screen grabber; the
# whole-process measurements (tools/bench/measure.sh) also time the game.
shots=(
  xvfb xauth openbox xdotool imagemagick time procps
)

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(play test shots)

packages=()
for g in "${groups[@]}"; do
  case "$g" in
    play) packages+=("${play[@]}") ;;
    test) packages+=("${test[@]}") ;;
    shots) packages+=("${shots[@]}") ;;
    *) echo "setup.sh: unknown group '$g' (play, test or shots)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
