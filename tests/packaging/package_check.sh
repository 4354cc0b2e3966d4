#!/usr/bin/env bash
# package_check.sh TREE WORK VERSION PROGRAMS [CMAKE_OPTIONS...]: the Debian package as a user
# gets it.
#   1. The package is built as scripts/package builds it (scripts/lib/package.sh), in TREE made
#      afresh, where nothing but the package's target is built: a program the package installs
#      that the target does not build fails here. The options give TREE the compiler and flags
#      of the calling tree, so ccache hands back the objects that tree compiled.
#   2. lintian finds no error or warning in it, desktop-file-validate accepts its desktop entry.
#   3. dpkg installs it into a root of the test's own (the system is left alone): a dpkg
#      database under WORK that knows the packages of this system the package depends on. Every
#      program of PROGRAMS (comma-separated) is in usr/bin, and no other, answers --version and
#      has its manual page; velloway finds its help page and, on the X display, shows its
#      window, writing nothing beside itself.
#   4. dpkg -r removes every file it installed, dpkg --purge forgets the package, and the root
#      holds nothing of it. TREE and the root are removed when every check passed.
# Needs an X display with an EWMH window manager (CTest runs it through with_display.sh).
set -euo pipefail
tree=$1 work=$2 version=$3 programs=$4
shift 4
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$VW_ROOT/scripts/lib/package.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work" "$tree"
mkdir -p "$work"
root=$work/root
IFS=, read -r -a programs <<<"$programs"
[ ${#programs[@]} -gt 0 ] || fail "no programs to check"

echo "== the package, built in a fresh tree $tree"
start=$SECONDS
deb=$(vw_package "$tree" "$@" 2>"$work/build.log") || { tail -n 60 "$work/build.log"; fail "building the package failed"; }
echo "built and packed in $((SECONDS - start)) s: $deb"
dpkg-deb --info "$deb"

echo "== lintian"
# Errors and warnings fail the test; the informational tags are printed for the record.
status=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian reported errors or warnings (status $status)"

echo "== installed with dpkg into $root"
# The database knows the packages the package depends on as this system has them, each with
# an empty file list: dpkg checks the dependencies for real (one this system lacks fails the
# install) and touches none of their files.
db=$root/var/lib/dpkg
mkdir -p "$db/info" "$db/updates" "$db/triggers" "$root/var/log"
: >"$db/available"
: >"$db/status"
# "libc6 (>= 2.34), libx11-6, a | b": every name, alternatives included; dpkg judges them.
depends=$(dpkg-deb --field "$deb" Depends | sed -E 's/[,|]/\n/g' |
    sed -E 's/\(.*\)//; s/:any//; s/^ +//; s/ +$//' | grep -v '^$' | sort -u)
for dependency in $depends; do
    dpkg-query --status "$dependency" >>"$db/status" 2>/dev/null || continue
    echo >>"$db/status"
    : >"$db/info/$(dpkg-query --show --showformat='${binary:Package}' "$dependency").list"
done
dpkg_in_root=(dpkg "--root=$root" "--log=$root/var/log/dpkg.log")
# Without root rights, fakeroot gives dpkg the owners and modes it sets.
[ "$(id -u)" -eq 0 ] || dpkg_in_root=(fakeroot "${dpkg_in_root[@]}" --force-not-root)
"${dpkg_in_root[@]}" --install "$deb" || fail "dpkg --install failed"
"${dpkg_in_root[@]}" --status velloway | grep -qx 'Status: install ok installed' ||
    fail "dpkg does not hold velloway as installed"
"${dpkg_in_root[@]}" --listfiles velloway >"$work/files"

desktop-file-validate "$root/usr/share/applications/velloway.desktop" ||
    fail "desktop-file-validate refused the desktop entry"
in_bin=$(grep '^/usr/bin/' "$work/files" | sed 's|^/usr/bin/||' | sort | tr '\n' ' ')
wanted=$(printf '%s\n' "${programs[@]}" | sort | tr '\n' ' ')
[ "$in_bin" = "$wanted" ] || fail "the package installs into /usr/bin: $in_bin; expected: $wanted"
for program in "${programs[@]}"; do
    [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is missing"
    grep -qx "/usr/share/man/man1/$program.1.gz" "$work/files" || fail "no manual page for $program"
    line=$(env -u DISPLAY "$root/usr/bin/$program" --version) || fail "$program --version failed"
    [ "$line" = "$program $version" ] || fail "$program --version printed '$line'"
    echo "$program: $line"
done
for size in 16 32 48 64 128; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/velloway.png
    [ -f "$icon" ] || fail "no $size x $size icon"
done

page=$(env -u DISPLAY "$root/usr/bin/velloway" --help-page) || fail "velloway found no help page"
[ "$page" = "$(realpath "$root/usr/share/velloway/help/index.html")" ] ||
    fail "velloway --help-page gave '$page'"
echo "help page: $page"

echo "== velloway on the display"
[ -n "${DISPLAY:-}" ] || fail "no X display (run it through tests/support/with_display.sh)"
mkdir -p "$work/home" "$work/config"
before=$(ls -A "$root/usr/bin")
title="Velloway ${version%.*} - Pogo version"
HOME=$work/home XDG_CONFIG_HOME=$work/config NO_AT_BRIDGE=1 \
    "$root/usr/bin/velloway" >"$work/velloway.out" 2>&1 &
pid=$!
shown=0
# At most a minute, however busy the machine is.
for _ in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || break
    if xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\""; then
        shown=1
        break
    fi
    sleep 0.1
done
alive=0
kill -0 "$pid" 2>/dev/null && alive=1
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
cat "$work/velloway.out"
[ "$shown" -eq 1 ] && [ "$alive" -eq 1 ] || fail "velloway did not show its window '$title'"
[ "$(ls -A "$root/usr/bin")" = "$before" ] || fail "velloway wrote into usr/bin"
echo "velloway showed its window"

echo "== removed and purged"
"${dpkg_in_root[@]}" --remove velloway || fail "dpkg --remove failed"
while IFS= read -r file; do
    # Folders dpkg made stay while something else is in them; none of ours may.
    if [ -e "$root$file" ] && ! [ -d "$root$file" ]; then
        fail "dpkg --remove left $file"
    fi
done <"$work/files"
"${dpkg_in_root[@]}" --purge velloway || fail "dpkg --purge failed"
if "${dpkg_in_root[@]}" --status velloway 2>/dev/null | grep -q '^Status: .* installed'; then
    fail "dpkg still holds velloway after --purge"
fi
left=$(find "$root" -mindepth 1 -path "$root/var" -prune -o -print | tr '\n' ' ')
[ -z "$left" ] || fail "after --purge the root still holds: $left"
left=$(find "$db/info" -name 'velloway*' | tr '\n' ' ')
[ -z "$left" ] || fail "dpkg's database still holds: $left"
echo "nothing of the package is left"

rm -rf "$root" "$tree"
echo "== package checks passed"
