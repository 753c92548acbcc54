#!/usr/bin/env bash
# Tries the package on a bare Debian 12, as on a new workstation: a minimal system made by
# debootstrap in a folder (kept and reused), and a fresh copy of it for each run, entered with
# chroot. There apt-get installs the package and pulls its dependencies; then `rondas --version`,
# `rondas-report --help`, the program's first start as a new user under Xvfb (its window shown,
# the demo database made in the user's data folder, nothing written beside the program, a
# screenshot kept) and a report with the installed templates; then apt-get remove, after which
# nothing of the package may be left.
# Needs root, and the Debian archive that this machine's apt uses. Slow (it downloads a minimal
# system and the dependencies), so it is not part of the test command.
#   bash scripts/package-check.sh [rondas_<version>_<arch>.deb]
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || exec sudo bash "$0" "$@"
deb=$(realpath "${1:-$(ls -t rondas_*.deb | head -n 1)}")
version=$(dpkg-deb -f "$deb" Version)
work=${RONDAS_CHECK_DIR:-/tmp/rondas-package-check}
base=$work/bookworm
root=$work/root
step() { echo "== $*"; }
fail() { echo "package-check: $*" >&2; exit 1; }

# The archive this machine installs from, and its settings (a snapshot archive needs its Release
# files' dates left unchecked).
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' | grep -m 1 '/debian/$' ||
    echo http://deb.debian.org/debian/)
security=${mirror%/debian/}/debian-security/
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y debootstrap
if [ ! -f "$base/.complete" ]; then
    step "debootstrap bookworm from $mirror into $base"
    rm -rf "$base"
    mkdir -p "$work"
    debootstrap --variant=minbase bookworm "$base" "$mirror" >"$work/debootstrap.log"
    touch "$base/.complete"
fi

unmount() {
    for m in dev/pts dev proc; do
        mountpoint -q "$root/$m" && umount "$root/$m"
    done
    return 0
}
cleanup() { unmount; rm -rf "$root"; }
trap cleanup EXIT
cleanup
cp -a "$base" "$root"
rm "$root/.complete"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
apt-config dump | grep -E '^Acquire::Check-(Valid-Until|Date) ' >"$root/etc/apt/apt.conf.d/90host" || true
# No service starts inside the chroot.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"

inside() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
as_user() { inside runuser -l operador -c "$1"; }
# Every path of the system but the kernel's, the caches, the logs and the homes.
snapshot() {
    inside find / -xdev \( -path /proc -o -path /dev -o -path /tmp -o -path /run -o -path /var/cache \
        -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/log -o -path /home -o -path /root \) \
        -prune -o -print | sort
}

step "apt-get install ./$(basename "$deb") on a bare bookworm ($(inside dpkg-query -W | wc -l) packages)"
cp "$deb" "$root/tmp/"
inside apt-get update -q >"$work/apt-update.log"
inside apt-get install -y -q "/tmp/$(basename "$deb")" >"$work/apt-install.log"
grep -E '^(Need to get|After this operation|[0-9]+ upgraded)' "$work/apt-install.log"
inside dpkg-query -W -f '${Package} ${Version} ${Status}\n' rondas
# The tools of the check itself, before the snapshot that the removal is compared with.
inside apt-get install -y -q --no-install-recommends xvfb xauth x11-utils x11-apps >"$work/apt-tools.log"
touch "$root/tmp/installed"

step "rondas --version"
[ "$(inside rondas --version)" = "rondas $version" ] || fail "rondas --version says $(inside rondas --version)"
inside rondas --version
step "rondas-report --help"
inside rondas-report --help | head -n 3
step "manual pages"
inside sh -c 'ls /usr/share/man/man1/rondas*.1.gz'

step "first start as a new user on the demo database, under Xvfb"
inside useradd -m operador
cat >"$root/tmp/first-start.sh" <<'EOF'
# Starts the program, waits for its main window, keeps a screenshot and ends it. A UTF-8 locale,
# or xwininfo cannot show the title's letters.
export LANG=C.UTF-8
rondas & pid=$!
for i in $(seq 300); do
    xwininfo -root -tree | grep -q '"Sistema de gestão de rondas' && break
    sleep 1
done
sleep 5
xwininfo -root -tree | grep -o '"Sistema de gestão de rondas[^"]*"' | head -n 1 | grep . ||
    { xwininfo -root -tree; exit 1; }
echo "main window shown after about $i s"
xwd -root -silent >/tmp/first-start.xwd
kill $pid
EOF
as_user 'xvfb-run -a -s "-screen 0 1280x800x24" sh /tmp/first-start.sh' || fail "the program's window did not show"
cp "$root/tmp/first-start.xwd" "$work/"
command -v /usr/bin/convert >/dev/null && /usr/bin/convert "$work/first-start.xwd" "$work/first-start.png" &&
    echo "screenshot: $work/first-start.png"
as_user 'ls -l ~/.local/share/rondas/RondasDemoGen.sqlite'
step "rondas-report analysis with the installed templates"
as_user 'rondas-report analysis --installation 1 --output /tmp/analise.xls && ls -l /tmp/analise.xls'
step "nothing written beside the programs or their data"
written=$(inside find /usr/bin /usr/share/rondas -newer /tmp/installed)
[ -z "$written" ] || fail "written beside the program: $written"
echo "none"

step "apt-get remove rondas"
snapshot >"$work/before-remove"
inside dpkg-query -L rondas | sort >"$work/package-files"
inside apt-get remove -y -q rondas >"$work/apt-remove.log"
snapshot >"$work/after-remove"
status=$(inside dpkg-query -W -f '${Status}' rondas 2>/dev/null || echo "not known to dpkg")
echo "rondas: $status"
# Removed: the package's own files and folders only. Added or left: nothing.
comm -23 "$work/before-remove" "$work/after-remove" >"$work/removed"
comm -13 "$work/before-remove" "$work/after-remove" >"$work/added"
grep -i rondas "$work/after-remove" >"$work/left" || true
comm -23 "$work/removed" "$work/package-files" >"$work/removed-not-ours"
echo "removed $(wc -l <"$work/removed") paths; added $(wc -l <"$work/added"); left naming rondas $(wc -l <"$work/left"); removed that were not the package's $(wc -l <"$work/removed-not-ours")"
for list in added left removed-not-ours; do
    if [ -s "$work/$list" ]; then
        cat "$work/$list"
        fail "$list after apt-get remove"
    fi
done
as_user 'for d in ~/.config/rondas ~/.local/share/rondas; do [ ! -e "$d" ] || echo "kept in the home folder: $d"; done'
step "the package installs, runs and removes cleanly"
