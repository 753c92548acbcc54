#!/usr/bin/env bash
# Installs what is missing, builds, starts a throwaway PostgreSQL server on loopback, runs every
# test and stops the server again, also when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --tests
bash scripts/build.sh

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

cd build
ctest --output-on-failure -j"$(nproc)" "$@"
