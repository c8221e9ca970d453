#!/usr/bin/env bash
# Installs what is missing, builds, and starts Thornquistal.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh -DBUILD_TESTING=OFF -DTQ_BENCH=OFF
exec build/bin/Thornquistal "$@"
