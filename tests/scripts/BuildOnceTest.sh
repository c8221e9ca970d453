#!/usr/bin/env bash
# ./run.sh and then ./test.sh, as the README gives them, into a build folder of their own:
# the second must not build again what the first built. Nothing is compiled: the
# configuring is real, while a stand-in for `cmake --build` notes the commands the build
# would run (ninja reruns a step exactly when its command changed), and stand-ins end the
# scripts where they would start the program or the tests. The number of jobs set by
# BUILD_JOBS reaches the build and the test run; without a display ./run.sh says so and
# stops before it builds.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stubs=$work/stubs
mkdir -p "$stubs"
real_cmake=$(command -v cmake)

cat > "$stubs/cmake" <<EOF
#!/usr/bin/env bash
if [ "\$1" != --build ]; then exec "$real_cmake" "\$@"; fi
dir=\$2; shift 2
targets=() jobs=
while [ \$# -gt 0 ]; do
  case \$1 in
    --target) targets+=("\$2"); shift 2 ;;
    -j) jobs=\$2; shift 2 ;;
    *) shift ;;
  esac
done
n=\$(find "$work" -maxdepth 1 -name 'build-*' | wc -l)
ninja -C "\$dir" -t commands "\${targets[@]}" > "$work/build-\$n"
echo "\$jobs" > "$work/jobs-\$n"
mkdir -p "\$dir/bin"
printf '#!/bin/sh\nexit 0\n' > "\$dir/bin/Thornquistal"
chmod +x "\$dir/bin/Thornquistal"
EOF
# Nothing is installed and no test is run from here.
printf '#!/bin/sh\nexit 0\n' > "$stubs/apt-get"
printf '#!/bin/sh\necho "$*" > "%s/ctest-args"\nexit 0\n' "$work" > "$stubs/ctest"
chmod +x "$stubs"/*

export BUILD_DIR=$work/build PATH=$stubs:$PATH BUILD_JOBS=3
if env -u DISPLAY -u WAYLAND_DISPLAY "$source_dir/run.sh" > "$work/headless.log" 2>&1 ||
   ! grep -q "needs a display" "$work/headless.log" || [ -e "$work/build" ]; then
  cat "$work/headless.log"; echo "run.sh without a display did not stop before the build with its message"; exit 1
fi
DISPLAY=${DISPLAY:-:0} "$source_dir/run.sh" > "$work/run.log" 2>&1 || { cat "$work/run.log"; echo "run.sh failed"; exit 1; }
"$source_dir/test.sh" > "$work/test.log" 2>&1 || { cat "$work/test.log"; echo "test.sh failed"; exit 1; }

[ -s "$work/build-0" ] && [ -s "$work/build-1" ] || { echo "the two scripts did not both build"; exit 1; }
again=$(grep -Fxv -f "$work/build-1" "$work/build-0" || true)
if [ -n "$again" ]; then
  echo "test.sh builds again what run.sh built ($(echo "$again" | wc -l) steps), as:"
  echo "$again" | head -3
  exit 1
fi
[ "$(cat "$work/jobs-0" "$work/jobs-1")" = $'3\n3' ] || { echo "BUILD_JOBS=3 did not reach the build"; exit 1; }
grep -q -- "-j 3 " "$work/ctest-args" || { cat "$work/ctest-args"; echo "BUILD_JOBS=3 did not reach the test run"; exit 1; }

if BUILD_JOBS=many "$source_dir/test.sh" > "$work/bad.log" 2>&1 ||
   ! grep -q "BUILD_JOBS must be a whole number of jobs, 1 or more, not 'many'." "$work/bad.log"; then
  cat "$work/bad.log"; echo "a wrong BUILD_JOBS was not refused with its message"; exit 1
fi
echo "test.sh builds nothing again after run.sh"
