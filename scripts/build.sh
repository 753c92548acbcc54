#!/usr/bin/env bash
# Configures once and builds what changed (through ccache when the machine has it).
#   bash scripts/build.sh                 the program, tools, tests and benchmarks in build/
#   bash scripts/build.sh build-asan -DRONDAS_SANITIZE=ON
#                                         the same under AddressSanitizer and UBSan in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
[ $# -gt 0 ] && shift
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}"
    # Debug information names the build folder: without this every clone would miss the cache.
    export CCACHE_NOHASHDIR=1
fi
[ -f "$dir/CMakeCache.txt" ] || cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
cmake --build "$dir" -j"$(nproc)"
