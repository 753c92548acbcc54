#!/bin/sh
# Rebuilds the workbook templates from their editable sources in src/: the flat-ODS ones with
# LibreOffice (libreoffice-calc-nogui), the CSV one with gnumeric's ssconvert; building and testing
# the program need neither.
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
ssconvert --export-type=Gnumeric_Excel:excel_biff8 "$here/src/RondasCumprimento.csv" "$here/RondasCumprimento.xls" >/dev/null
echo "$here/RondasCumprimento.xls"
