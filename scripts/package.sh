#!/usr/bin/env bash
# Builds the Debian package rondas_<version>_<arch>.deb in the top folder from the build in build/,
# then checks what it ships: the desktop entry (desktop-file-validate), the AppStream metadata
# (appstreamcli validate) and the whole package (lintian, which must find no error).
# Installs what is missing, as the other scripts do.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --package
bash scripts/build.sh

out=build/package
rm -rf "$out"
(cd build && cpack -G DEB -B "$PWD/package" >/dev/null)
deb=$(ls "$out"/rondas_*.deb)
cp "$deb" .
deb=$(basename "$deb")

shipped=$(mktemp -d)
trap 'rm -rf "$shipped"' EXIT
dpkg-deb -x "$deb" "$shipped"
desktop-file-validate "$shipped"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$shipped"/usr/share/metainfo/*.metainfo.xml
lintian --fail-on error "$deb"
echo "$deb"
