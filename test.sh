#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless. After ./run.sh it builds
# only what that did not (the tests and benchmarks): both configure ./build alike.
# SANITIZE=1 builds into build-asan with -fsanitize=address,undefined instead. BUILD_JOBS
# limits the tests run at once as it limits the compile jobs.
set -euo pipefail
cd "$(dirname "$0")"
jobs="$(scripts/build-jobs.sh)"
scripts/install-deps.sh
if [ "${SANITIZE:-0}" = 1 ]; then
  export BUILD_DIR=build-asan BUILD_TYPE=Debug
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
  scripts/build.sh -DTQ_SANITIZE=ON -DTQ_BENCH=OFF
else
  scripts/build.sh
fi
cd "${BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600
