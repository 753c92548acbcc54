#!/usr/bin/env bash
# Checks what the compiler does not: the layers point one way, and every source file is formatted
# with the project's .clang-format. Prints each offence and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
fail=0

# layer: the include prefixes that a folder must never use.
forbid() {
    local folder=$1; shift
    for prefix in "$@"; do
        if grep -rnE "#include +\"$prefix/" "$folder" --include='*.h' --include='*.cpp'; then
            echo "check-tree: $folder must not include $prefix/ headers" >&2
            fail=1
        fi
    done
}
forbid src/core ui demo
forbid src/xls ui core demo
forbid src/demo ui
forbid tools ui

files=$(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror $files 2>/tmp/rondas-format.$$; then
    grep -E '^[^ ].*: (warning|error):' /tmp/rondas-format.$$ | cut -d: -f1 | sort -u |
        sed 's/^/check-tree: not formatted (clang-format -i): /' >&2
    fail=1
fi
rm -f /tmp/rondas-format.$$
exit $fail
