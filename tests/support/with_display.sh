#!/usr/bin/env bash
# with_display.sh [--screen WxHxD] [--dpi N] [--xft-dpi N] [--tray] COMMAND...: runs COMMAND
# on an X display of its own (Xvfb, 1280x1024x24 at 96 dots per inch unless told, with
# openbox), with the desktop's text scaling published as Xft.dpi in the root window's resource
# database when asked (as xrdb and the desktop's settings daemons do), with a system tray
# (trayer) when asked, and ends them all afterwards. Exits with COMMAND's status.
#
# Every test that needs a display runs through it (CTest runs it as the test program's
# launcher), so such tests can run side by side: each has its own screen, pointer, keyboard
# focus and window manager, and none depends on a display of the developer's. Listing a test
# program's tests (--gtest_list_tests, as test discovery does) needs no display and gets none.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"

screen=1280x1024x24
dpi=96
xft_dpi=""
tray=0
while [ $# -gt 0 ]; do
    case $1 in
        --screen) screen=$2; shift 2 ;;
        --dpi) dpi=$2; shift 2 ;;
        --xft-dpi) xft_dpi=$2; shift 2 ;;
        --tray) tray=1; shift ;;
        *) break ;;
    esac
done
if [ $# -eq 0 ]; then
    echo "usage: with_display.sh [--screen WxHxD] [--dpi N] [--xft-dpi N] [--tray] COMMAND..." >&2
    exit 2
fi
for arg in "$@"; do
    [ "$arg" = --gtest_list_tests ] && exec "$@"
done

export NO_AT_BRIDGE=1
tray_pid=""
child=""
cleanup() {
    [ -n "$child" ] && kill -TERM "$child" 2>/dev/null && wait "$child" 2>/dev/null
    [ -n "$tray_pid" ] && kill "$tray_pid" 2>/dev/null && wait "$tray_pid" 2>/dev/null
    vw_stop_x
}
trap cleanup EXIT
# A test stopped from outside (CTest's time limit, Ctrl+C) still ends its display.
trap 'exit 143' TERM
trap 'exit 130' INT
vw_start_x "$screen" "$dpi" || exit 1
if [ -n "$xft_dpi" ]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$xft_dpi
" || exit 1
fi
if [ "$tray" = 1 ]; then
    trayer --edge top --align right --widthtype request --height 32 --transparent false \
        --tint 0x203040 --SetDockType true >/dev/null 2>&1 &
    tray_pid=$!
fi
"$@" &
child=$!
wait "$child"
status=$?
child=""
exit "$status"
