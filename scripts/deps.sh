#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing (--tests) or packaging
# (--package) need; installs nothing when they are all present. ccache, which scripts/build.sh uses
# when present, makes a second build on the same machine fast.
set -euo pipefail
pkgs=(qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc libqt6sql6-psql qt6-charts-dev libqt6opengl6-dev
      tdsodbc unixodbc-dev libgsf-1-dev libsqlite3-dev cmake g++ make pkg-config xdg-utils
      qt6-translations-l10n ccache)
if [ "${1:-}" = "--tests" ]; then
    pkgs+=(postgresql xvfb xauth imagemagick python3-xlrd gnumeric clang-format git)
elif [ "${1:-}" = "--package" ]; then
    pkgs+=(dpkg-dev file desktop-file-utils appstream lintian)
fi
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
