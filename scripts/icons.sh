#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG, the one drawing of it; 16, 24
# and 32 serve the Windows icon alone.
set -euo pipefail
cd "$(dirname "$0")/../app/desktop/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" combiperm.svg -o "combiperm-$size.png"
done
