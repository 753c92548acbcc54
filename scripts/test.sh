#!/usr/bin/env bash
# Installs what is missing, builds once, starts a throwaway PostgreSQL server on loopback, runs every
# test and stops the server again, also when a test fails. Arguments go to ctest
# (bash scripts/test.sh -R Shell).
# With --sanitize first (as CI runs it), or RONDAS_SANITIZE=1, it then builds everything once more
# under AddressSanitizer and UBSan in build-asan/, runs the whole suite there, and feeds the
# workbook fuzz target a fixed number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=${RONDAS_SANITIZE:-0}
if [ "${1:-}" = "--sanitize" ]; then sanitize=1; shift; fi
fuzz_inputs=${RONDAS_FUZZ_INPUTS:-20000}
phase() { echo "== $1: $(( SECONDS - phase_start )) s"; phase_start=$SECONDS; }
phase_start=$SECONDS

bash scripts/deps.sh --tests
bash scripts/check-tree.sh
bash scripts/build.sh
phase "build"

PGBIN=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
PGPORT=${RONDAS_PG_PORT:-54329}
# A port where nothing listens yet, so that a server left behind elsewhere does not get in the way.
while (echo >"/dev/tcp/127.0.0.1/$PGPORT") 2>/dev/null; do PGPORT=$((PGPORT + 1)); done
PGDIR=$(mktemp -d /tmp/rondas-pg.XXXXXX)
RUNAS=()
if [ "$(id -u)" -eq 0 ]; then chown postgres "$PGDIR"; RUNAS=(runuser -u postgres --); fi
stop_pg() {
    "${RUNAS[@]}" "$PGBIN/pg_ctl" -D "$PGDIR/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$PGDIR"
}
trap stop_pg EXIT
"${RUNAS[@]}" "$PGBIN/initdb" -D "$PGDIR/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >/dev/null
# One role must give its password, so that a refused login can be tested for real.
"${RUNAS[@]}" sed -i '1i host all rondas_senha 127.0.0.1/32 scram-sha-256' "$PGDIR/data/pg_hba.conf"
"${RUNAS[@]}" "$PGBIN/pg_ctl" -D "$PGDIR/data" -l "$PGDIR/log" \
    -o "-p $PGPORT -k $PGDIR -c listen_addresses=127.0.0.1" -w start >/dev/null

# What the PostgreSQL tests need to reach, stop and restart the server.
export RONDAS_TEST_PG="host=127.0.0.1 port=$PGPORT user=postgres"
export RONDAS_TEST_PG_CTL="${RUNAS[*]} $PGBIN/pg_ctl -D $PGDIR/data -l $PGDIR/log -o '-p $PGPORT -k $PGDIR -c listen_addresses=127.0.0.1'"

(cd build && ctest --output-on-failure -j"$(nproc)" "$@")
phase "tests"
[ "$sanitize" = 1 ] || exit 0

bash scripts/build.sh build-asan -DRONDAS_SANITIZE=ON
phase "sanitizer build"
# Qt's own allocations outlive the tests: leaks are not reported; every other finding fails.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure -j"$(nproc)" "$@")
phase "sanitizer tests"
# libgsf warns about every broken container it meets: the log is shown only when the run fails.
if ! build-asan/tests/xls/fuzz_xls --inputs "$fuzz_inputs" 2>build-asan/fuzz.log; then
    grep -v -e 'Unable to get child' -e '^$' build-asan/fuzz.log | tail -n 80 >&2
    exit 1
fi
phase "sanitizer fuzz ($fuzz_inputs inputs)"
