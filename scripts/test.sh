#!/usr/bin/env bash
# The test command: installs what is missing, builds, and runs every test through CTest under one X server.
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
