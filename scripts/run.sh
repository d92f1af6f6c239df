#!/usr/bin/env bash
# The run command: installs what is missing, builds, and starts the editor. Without arguments it opens
# the built-in demo level in 3D with the texture window beside it; `bash scripts/run.sh FILE` opens FILE.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
if (($#)); then
    exec "${BUILD_DIR:-$root/build}/app/dovurered" "$@"
fi
exec "${BUILD_DIR:-$root/build}/app/dovurered" --demo
