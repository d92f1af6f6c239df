#!/usr/bin/env bash
# Takes the README's pictures again from the real program under a virtual X server, into docs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
runtime=$(mktemp -d)
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" \
    "${BUILD_DIR:-$root/build}/tools/screenshots/dov_screenshots" "$root/docs"
