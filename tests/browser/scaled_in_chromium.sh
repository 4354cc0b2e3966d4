#!/usr/bin/env bash
# Velloway in Chromium on a scaled display: for each display scale (1.25, 1.5 and 2, or the
# ones in VW_SCALES) the browser checks of table_in_chromium.sh play their hands in the classic
# look and, with a set calibrated from shots of that look, in the anglo look (as
# calibrated_in_chromium.sh does). Every run zooms the page to 110 % before Velloway starts, so
# the run at 1.5 also shows the one Control+0 at adoption on a scaled display. The runs share
# one private X display large enough for the largest scale (a 1200 x 960 window at 2 is
# 2400 x 1920 pixels); each run's time is printed.
# Usage: scaled_in_chromium.sh SHOTS CALIBRATE SERVER CHECKS VELLOWAY OUTDIR
set -euo pipefail
shots_tool=$1
calibrate=$2
server=$3
checks=$4
velloway=$5
out=$6
here=$(dirname "$0")
source "$here/../../scripts/lib/common.sh"

rm -rf "$out"
mkdir -p "$out"
trap vw_stop_x EXIT
vw_start_x 2600x2100x24 96

failed=0
for scale in ${VW_SCALES:-1.25 1.5 2}; do
    export VW_DEVICE_SCALE=$scale
    for look in classic anglo; do
        start=$(date +%s)
        if [ "$look" = classic ]; then
            status=0
            (unset VW_SERVER_ARGS; bash "$here/table_in_chromium.sh" "$server" "$checks" \
                "$out/$scale-$look" "$velloway") >"$out/$scale-$look.txt" 2>&1 || status=$?
        else
            status=0
            bash "$here/calibrated_in_chromium.sh" "$shots_tool" "$calibrate" "$server" "$checks" \
                "$velloway" "$out/$scale-$look" --style anglo --variant 0 \
                >"$out/$scale-$look.txt" 2>&1 || status=$?
        fi
        took=$(($(date +%s) - start))
        if [ "$status" -eq 0 ]; then
            echo "scale $scale, $look look: passed in ${took} s"
        else
            echo "scale $scale, $look look: FAILED in ${took} s (see $out/$scale-$look.txt)"
            tail -n 30 "$out/$scale-$look.txt"
            failed=1
        fi
    done
done
exit "$failed"
