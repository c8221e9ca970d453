#!/usr/bin/env bash
# Prints how many jobs the build and the test run may run at once: BUILD_JOBS when set, or
# one per processor. Refuses a value that is not a whole number of jobs.
set -euo pipefail
jobs="${BUILD_JOBS:-$(nproc)}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "BUILD_JOBS must be a whole number of jobs, 1 or more, not '$jobs'." >&2
  exit 2
fi
echo "$jobs"
