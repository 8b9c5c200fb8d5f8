#!/usr/bin/env bash
# Packs the icon pictures into dist/windows/tintwright.ico, the icon compiled
# into tintwright.exe and shown by the installer: 16 px (scaled down from the
# 32 px window icon, the only size not drawn), 32 px from assets/ and 48 to
# 256 px from dist/icons/. Needs ImageMagick; run from anywhere.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
icons=$root/dist/icons
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
convert "$root/assets/icon.png" -resize 16x16 "$tmp/16.png"
# 256 px is stored as PNG (Windows reads that since Vista), the rest as bitmaps.
convert "$tmp/16.png" "$root/assets/icon.png" \
    "$icons/48x48/apps/org.tintwright.Tintwright.png" \
    "$icons/64x64/apps/org.tintwright.Tintwright.png" \
    "$icons/128x128/apps/org.tintwright.Tintwright.png" \
    "$icons/256x256/apps/org.tintwright.Tintwright.png" \
    "$root/dist/windows/tintwright.ico"
echo "$root/dist/windows/tintwright.ico"
