#!/usr/bin/env bash
# Installs what playing needs, builds the game and its pictures and sounds,
# and starts it. To play again without rebuilding: build/korvandelis
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh play
# The test suite is left out: playing needs none of its packages.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANDELIS_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target korvandelis assets
exec build/korvandelis
