#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the embedded demo database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting on the offscreen platform." >&2
    export QT_QPA_PLATFORM=offscreen
fi
exec build/src/rondas "$@"
