#!/usr/bin/env bash
# Takes the README's pictures again from the real program under a virtual X server, into docs/: one
# picture per window with the demo level loaded, and docs/walk-through.gif, the 3D view moving through
# the rooms (frames joined with ImageMagick, installed here when missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
if ! dpkg-query -W -f='${Status}' imagemagick 2>/dev/null | grep -q "install ok installed"; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing package: imagemagick (run this script as root to install it)" >&2
        exit 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends imagemagick
fi
"$root/scripts/build.sh"
runtime=$(mktemp -d)
frames=$(mktemp -d)
trap 'rm -rf "$runtime" "$frames"' EXIT
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" \
    "${BUILD_DIR:-$root/build}/tools/screenshots/dov_screenshots" "$root/docs" "$frames"
# 360 pixels wide, 64 colours without dithering, about eight frames a second: under 2 MB for the README.
convert -delay 12 -loop 0 "$frames"/frame_*.png -resize 360x +dither -colors 64 -layers Optimize \
    "$root/docs/walk-through.gif"
echo "wrote $root/docs/walk-through.gif ($(du -k "$root/docs/walk-through.gif" | cut -f1) KiB)"
