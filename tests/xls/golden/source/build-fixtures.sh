#!/bin/sh
# Rebuilds the fixture templates of the golden cases (needs LibreOffice and Gnumeric):
#   lo-fixture.xls   LibreOffice from fixture.fods (small Workbook stream: kept in the mini stream)
#   gnm-fixture.xls  Gnumeric's own writer, from the LibreOffice file
#   gnm-plain.xls    Gnumeric from a CSV: a sheet without any drawing
#   lo-autofilter.xls  LibreOffice, with an automatic filter (a record the engine refuses to move)
#   lo-rowthings.xls   LibreOffice: a conditional format, a page break, a named range and a print area
#   lo-twosheets.xls   LibreOffice: the edited sheet followed by another one
#   lo-crossref.xls    LibreOffice: another sheet with a formula into the edited one (refused)
#   gnm-merges.xls     Gnumeric from its own XML: merges over several rows and columns
set -eu
here=$(cd "$(dirname "$0")" && pwd)
dest="$here/../templates"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
soffice --headless --norestore --convert-to xls:"MS Excel 97" --outdir "$tmp" "$here/fixture.fods" >/dev/null
mv "$tmp/fixture.xls" "$dest/lo-fixture.xls"
soffice --headless --norestore --convert-to xls:"MS Excel 97" --outdir "$tmp" "$here/autofilter.fods" >/dev/null
mv "$tmp/autofilter.xls" "$dest/lo-autofilter.xls"
soffice --headless --norestore --convert-to xls:"MS Excel 97" --outdir "$tmp" "$here/rowthings.fods" >/dev/null
mv "$tmp/rowthings.xls" "$dest/lo-rowthings.xls"
soffice --headless --norestore --convert-to xls:"MS Excel 97" --outdir "$tmp" "$here/twosheets.fods" >/dev/null
mv "$tmp/twosheets.xls" "$dest/lo-twosheets.xls"
soffice --headless --norestore --convert-to xls:"MS Excel 97" --outdir "$tmp" "$here/crossref.fods" >/dev/null
mv "$tmp/crossref.xls" "$dest/lo-crossref.xls"
rm -f "$dest/gnm-fixture.xls" "$dest/gnm-plain.xls" "$dest/gnm-merges.xls"
ssconvert "$dest/lo-fixture.xls" "$dest/gnm-fixture.xls"
ssconvert "$here/plain.csv" "$dest/gnm-plain.xls"
ssconvert "$here/merges.gnumeric" "$dest/gnm-merges.xls"
