#!/usr/bin/env bash
# The tests of the code that handles outside data (level, picture, palette, table and settings files, the
# document's edits, the fuzz targets' bounded runs) built with AddressSanitizer and UndefinedBehaviorSanitizer,
# in build-asan/. DOV_SANITIZE_ALL=1 builds and runs the whole suite there instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-asan
"$root/scripts/deps.sh"
subset=ON
target=dov_sanitized_tests
if [ "${DOV_SANITIZE_ALL:-0}" = 1 ]; then
    subset=OFF
    target=all
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DDOV_SANITIZE=ON \
    -DDOV_BUILD_BENCH=OFF -DDOV_SANITIZE_SUBSET=$subset "$@"
cmake --build "$build" -j"$(nproc)" --target $target
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb
# Leaks are not checked: the system's OpenGL and X libraries keep allocations for the process's life.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" ctest --output-on-failure -j"$(nproc)" --timeout 900
