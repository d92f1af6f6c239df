#!/usr/bin/env bash
# The test command: installs what is missing, builds, and runs every test through CTest under one X server;
# then builds the whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer and runs it there
# (set DOV_SKIP_SANITIZED=1 to leave that second run out).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
export QT_QPA_PLATFORM=xcb
cd "$build"
# -noreset: the server otherwise resets whenever its last client leaves, and a test program starting
# during that reset cannot connect.
xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" ctest --output-on-failure -j"$(nproc)" --timeout 600
if [ "${DOV_SKIP_SANITIZED:-0}" != 1 ]; then
    "$root/scripts/test-sanitized.sh"
fi
