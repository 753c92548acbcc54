#!/bin/sh
# Writes the manual page of one of the programs from its own --help text, and from that of each of
# its commands, so that the page says what the program says: run at every build, it cannot fall
# behind. The headings are Portuguese like the program; the help text goes in as the program
# prints it, with the user's home shown as ~.
#   manpage.sh OUTPUT PROGRAM VERSION DATE "ONE-LINE SUMMARY" "SEE ALSO" [COMMAND...]
set -eu
output=$1 program=$2 version=$3 date=$4 summary=$5 seealso=$6
shift 6
name=$(basename "$program")
home=$(mktemp -d)
trap 'rm -rf "$home" "$output.tmp"' EXIT

# No display, no settings of the user who builds: the text every user would read.
help() {
    env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 "$program" "$@" --help | sed "s|$home|~|g"
}

main=$(help)
[ -n "$main" ] || { echo "manpage.sh: $program --help printed nothing" >&2; exit 1; }
{
    printf '%s\n' "$main"
    for command in "$@"; do
        printf '\001 %s\n' "$command"
        help "$command"
    done
} | awk -v name="$name" -v version="$version" -v date="$date" -v summary="$summary" -v seealso="$seealso" '
function roff(s) {
    gsub(/\\/, "\\e", s)
    gsub(/-/, "\\-", s)
    if (s ~ /^[.\047]/) s = "\\&" s
    return s
}
# An option column ("-h, --help", "--config <file>"): names bold, values italic.
function names(s,    n, i, t, out) {
    n = split(s, t, " ")
    for (i = 1; i <= n; i++)
        out = out (i > 1 ? " " : "") (t[i] ~ /^-/ ? "\\fB" roff(t[i]) "\\fR" : "\\fI" roff(t[i]) "\\fR")
    return out
}
function heading(s) {
    if (s == "Options" || s == "Opções") return "OPÇÕES"
    if (s == "Arguments" || s == "Argumentos") return "ARGUMENTOS"
    return toupper(s)
}
function flush() {
    if (entry != "") print text
    entry = ""; text = ""
}
BEGIN {
    print ".TH " toupper(roff(name)) " 1 \"" date "\" \"Rondas " version "\" \"Comandos do utilizador\""
    part = "usage"
}
# The help of one command: only what the program itself does not already list.
/^\001 / {
    flush()
    command = substr($0, 3)
    if (!commands) print ".SH \"OPÇÕES DOS COMANDOS\""
    commands = 1
    print ".SS \"" roff(name " " command) "\""
    part = "skip"
    next
}
# The first line is the usage, in whatever language Qt writes it: "Usage: ./rondas [options]".
NR == 1 {
    sub(/^[^:]*: [^ ]*/, "")
    synopsis = $0
    next
}
part == "usage" {
    print ".SH NOME"
    print roff(name) " \\- " roff(summary)
    print ".SH SINOPSE"
    print "\\fB" roff(name) "\\fR" roff(synopsis)
    print ".SH DESCRIÇÃO"
    print ".nf"
    part = "description"
}
part == "description" && /^(Options|Opções|Arguments|Argumentos):$/ {
    print ".fi"
}
part == "description" {
    if ($0 ~ /^(Options|Opções|Arguments|Argumentos):$/) part = "list"
    else { print roff($0); next }
}
part == "skip" && /^(Options|Opções|Arguments|Argumentos):$/ {
    part = commands ? "command" : "list"
    listing = $0
    next
}
part == "skip" { next }
/^(Options|Opções|Arguments|Argumentos):$/ {
    flush()
    listing = $0
    sub(/:$/, "")
    if (part == "list") print ".SH " heading($0)
    next
}
/^  [^ ]/ {
    flush()
    line = substr($0, 3)
    split(line, cols, /  +/)
    entry = cols[1]
    text = substr(line, length(entry) + 1)
    sub(/^ +/, "", text)
    text = roff(text)
    # A command repeats the program options and its arguments: only its own are listed.
    if (part == "command" && (listing ~ /^Arg/ || (entry in known))) { entry = ""; next }
    known[entry] = 1
    print ".TP"
    print names(entry)
    next
}
/^   +[^ ]/ && entry != "" {
    line = $0
    sub(/^ +/, "", line)
    text = text (text == "" ? "" : " ") roff(line)
    next
}
END {
    flush()
    if (seealso != "") {
        print ".SH \"VER TAMBÉM\""
        print roff(seealso)
    }
}' >"$output.tmp"
mv "$output.tmp" "$output"
