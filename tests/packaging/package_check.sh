#!/usr/bin/env bash
# package_check.sh BUILD_DIR WORK_DIR VERSION: the Debian package as a user gets it.
#   1. CPack packs what the build tree's install rules install (nothing is built again);
#   2. lintian finds no error or warning in it, desktop-file-validate accepts its desktop entry;
#   3. unpacked with dpkg -x into a folder of the test's own (the system is left alone), every
#      program prints the version, velloway finds its help page in share/velloway, and on the
#      X display it starts and shows its window, writing nothing beside itself.
# Needs an X display with an EWMH window manager (CTest runs it through with_display.sh).
set -euo pipefail
build=$1 work=$2 version=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
root=$work/root
mkdir -p "$root"

echo "== cpack"
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$work/out/velloway_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { cat "$work/cpack.log"; fail "no $deb"; }
dpkg-deb --info "$deb"

echo "== lintian"
# Errors and warnings fail the test; the informational tags are printed for the record.
status=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian reported errors or warnings (status $status)"

echo "== unpacked into $root"
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/velloway.desktop" ||
    fail "desktop-file-validate refused the desktop entry"
programs=(velloway velloway-table velloway-hold velloway-analyze velloway-calibrate)
for program in "${programs[@]}"; do
    [ -x "$root/usr/bin/$program" ] || fail "usr/bin/$program is missing"
    [ -f "$root/usr/share/man/man1/$program.1.gz" ] || fail "no manual page for $program"
    line=$(env -u DISPLAY "$root/usr/bin/$program" --version) || fail "$program --version failed"
    [ "$line" = "$program $version" ] || fail "$program --version printed '$line'"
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
echo "== package checks passed"
