#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG, the one drawing of it.
set -euo pipefail
cd "$(dirname "$0")/../app/desktop/icons"
for size in 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" combiperm.svg -o "combiperm-$size.png"
done
