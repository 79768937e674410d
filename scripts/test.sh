#!/usr/bin/env bash
# Builds everything and runs the whole test suite headlessly; then builds the
# tests and the fuzz runner again with the address and undefined-behaviour
# sanitizers, runs the tests under them and fuzzes the battle and the menus
# for a bounded time (FUZZ_SECONDS, default 120).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh play test
jobs="$(nproc)"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANDELIS_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The system libraries (fontconfig, SDL) keep a little memory for the whole
# run by design; leaks are not what this build is for.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:hard_rss_limit_mb=3072"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Light optimisation and line tables only: quicker to build, and a report
# still names the file and line.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g1" \
  -DKORVANDELIS_TESTS=ON -DKORVANDELIS_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs" --target korvandelis_tests korvandelis-fuzz
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
(cd build-sanitize && ./korvandelis-fuzz --seconds="${FUZZ_SECONDS:-120}" ../tests/fuzz-corpus)
