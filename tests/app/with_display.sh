#!/usr/bin/env bash
# with_display.sh [--dpi N] [--xft-dpi N] [--tray] COMMAND...: runs COMMAND on an X display
# of its own (Xvfb 1280x1024x24 at --dpi dots per inch, default 96, with openbox), with the
# desktop's text scaling published as Xft.dpi in the root window's resource database when
# asked (as xrdb and the desktop's settings daemons do), with a system tray (trayer) when
# asked, and ends them all afterwards. Exits with COMMAND's status.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"

dpi=96
xft_dpi=""
tray=0
while [ $# -gt 0 ]; do
    case $1 in
        --dpi) dpi=$2; shift 2 ;;
        --xft-dpi) xft_dpi=$2; shift 2 ;;
        --tray) tray=1; shift ;;
        *) break ;;
    esac
done

export NO_AT_BRIDGE=1
tray_pid=""
cleanup() {
    [ -n "$tray_pid" ] && kill "$tray_pid" 2>/dev/null && wait "$tray_pid" 2>/dev/null
    vw_stop_x
}
trap cleanup EXIT
vw_start_x 1280x1024x24 "$dpi" || exit 1
if [ -n "$xft_dpi" ]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$xft_dpi
" || exit 1
fi
if [ "$tray" = 1 ]; then
    trayer --edge top --align right --widthtype request --height 32 --transparent false \
        --tint 0x203040 --SetDockType true >/tmp/vw-trayer.$$.log 2>&1 &
    tray_pid=$!
fi
"$@"
