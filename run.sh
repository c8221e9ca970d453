#!/usr/bin/env bash
# Installs what is missing, builds the two programs, and starts Thornquistal, which needs a
# display. The build folder is configured as ./test.sh configures it, so that the tests
# build on what this built.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh Thornquistal Vyx
exec "${BUILD_DIR:-build}/bin/Thornquistal" "$@"
