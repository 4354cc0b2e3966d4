#!/usr/bin/env bash
# Velloway in Chromium on a scaled display: at one display scale (1.25, 1.5, 2...) the browser
# checks of table_in_chromium.sh play their hands in the classic look or, with a set
# calibrated from shots of that look, in the anglo look (as calibrated_in_chromium.sh does).
# Every run zooms the page to 110 % before Velloway starts, so the run at 1.5 also shows the
# one Control+0 at adoption on a scaled display. The display must be large enough for the
# scale (a 1200 x 960 window at 2 is 2400 x 1920 pixels); CTest gives each scale and look a
# display of its own, so they run side by side.
# Usage: scaled_in_chromium.sh SCALE LOOK SHOTS CALIBRATE SERVER CHECKS VELLOWAY OUTDIR
set -euo pipefail
scale=$1
look=$2
shift 2
here=$(dirname "$0")

# The remaining arguments are calibrated_in_chromium.sh's own: SHOTS CALIBRATE SERVER CHECKS
# VELLOWAY OUTDIR; the classic look needs SERVER CHECKS OUTDIR VELLOWAY of them.
export VW_DEVICE_SCALE=$scale
case $look in
    classic)
        unset VW_SERVER_ARGS
        exec bash "$here/table_in_chromium.sh" "$3" "$4" "$6" "$5"
        ;;
    anglo)
        exec bash "$here/calibrated_in_chromium.sh" "$@" --style anglo --variant 0
        ;;
    *)
        echo "scaled_in_chromium.sh: unknown look '$look' (classic or anglo)" >&2
        exit 2
        ;;
esac
