#!/usr/bin/env bash
# Configures ./build (or $BUILD_DIR) and builds the targets named, or everything.
# ./run.sh and ./test.sh configure the folder with the same options, kept here, so that
# the second builds on what the first built instead of building it all again. Arguments
# starting with -D go to CMake after these options. BUILD_JOBS sets how many compile jobs
# run at once (one per processor by default; scripts/build-jobs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
jobs="$(scripts/build-jobs.sh)"
options=(-DTQ_WERROR=ON -DBUILD_TESTING=ON -DTQ_BENCH=ON)
targets=()
for arg in "$@"; do
  case "$arg" in
    -D*) options+=("$arg") ;;
    *) targets+=(--target "$arg") ;;
  esac
done
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${options[@]}"
cmake --build "$build" -j "$jobs" "${targets[@]}"
