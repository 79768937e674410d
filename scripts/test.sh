#!/usr/bin/env bash
# Builds everything and runs the whole test suite headlessly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh play test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANDELIS_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
ctest --test-dir build --output-on-failure -j"$(nproc)"
