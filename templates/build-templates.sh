#!/bin/sh
# Rebuilds the three workbook templates from their editable flat-ODS sources in src/.
# Needs LibreOffice (libreoffice-calc-nogui); building and testing the program do not.
# Usage: templates/build-templates.sh   (writes templates/*.xls; commit them)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for name in RondasPnts RondasValidacao RondasGraficos01; do
  soffice --headless --norestore --convert-to xls:"MS Excel 97" --outdir "$out" "$here/src/$name.fods" >/dev/null
  mv "$out/$name.xls" "$here/$name.xls"
  echo "$here/$name.xls"
done
