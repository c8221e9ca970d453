#!/usr/bin/env bash
# Installs what is missing, builds the two programs, and starts Thornquistal, which needs a
# display. The build folder is configured as ./test.sh configures it, so that the tests
# build on what this built.
set -euo pipefail
cd "$(dirname "$0")"
# Without a display the program could not open its window: say so now, not after the build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'NO_DISPLAY'
./run.sh starts Thornquistal, which needs a display (a desktop session, X11 or Wayland),
and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set. Nothing was installed
or built. Run it from a desktop session; ./test.sh builds and tests without a display.
NO_DISPLAY
  exit 1
fi
scripts/install-deps.sh
scripts/build.sh Thornquistal Vyx
exec "${BUILD_DIR:-build}/bin/Thornquistal" "$@"
