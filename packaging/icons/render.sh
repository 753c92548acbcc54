#!/bin/sh
# Renders the icon's PNG sizes from its SVG (rsvg-convert, package librsvg2-bin); run after a change
# to the SVG and commit the PNGs with it.
set -eu
cd "$(dirname "$0")/hicolor"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" scalable/apps/pt.rondas.Rondas.svg -o "${size}x${size}/apps/pt.rondas.Rondas.png"
done
