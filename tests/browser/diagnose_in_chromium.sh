#!/usr/bin/env bash
# velloway --diagnose on the practice table in Debian's Chromium on the current X display:
# in a window too short for the game (the bottom of the game lies below it) the game is found
# but said not to be wholly visible, with what to do, and the status is 1; in a window large
# enough the game is found and the status is 0. The outputs land in OUTDIR.
# Usage: diagnose_in_chromium.sh SERVER VELLOWAY OUTDIR
set -euo pipefail
server=$1
velloway=$2
out=$3
source "$(dirname "$0")/../../scripts/lib/browser.sh"
source "$(dirname "$0")/../../scripts/lib/table_server.sh"

rm -rf "$out"
mkdir -p "$out/config"
cleanup() {
    vw_stop_browser
    vw_stop_table_server
}
trap cleanup EXIT

vw_start_table_server "$server" "$out/server.txt" --seed 7
url=$VW_TABLE_URL

# Diagnoses until the output holds TEXT with status STATUS (the page takes a moment to show
# the game, longer on a busy machine), for at most two minutes; the last output is kept in
# OUTDIR/NAME.txt.
expect_diagnosis() {
    local name=$1 status=$2 text=$3 got deadline=$((SECONDS + 120))
    while :; do
        set +e
        XDG_CONFIG_HOME="$out/config" "$velloway" --diagnose >"$out/$name.txt" 2>&1
        got=$?
        set -e
        if [ "$got" -eq "$status" ] && grep -qF "$text" "$out/$name.txt"; then
            echo "$name: status $got, \"$text\""
            return 0
        fi
        [ $SECONDS -lt $deadline ] || break
        sleep 1
    done
    echo "$name: expected status $status and \"$text\"; last status $got:" >&2
    cat "$out/$name.txt" >&2
    return 1
}

# The served picture is 1100 x 764 with the game's 800 x 600 from row 140: below Chromium's
# own bars a window 700 pixels high shows the top of the game but not its bottom.
vw_start_browser "$url" 1200 700 0 0
expect_diagnosis cut-off 1 "not wholly visible"
grep -qF "full screen" "$out/cut-off.txt"
vw_stop_browser

vw_start_browser "$url" 1200 960 0 0
expect_diagnosis found 0 "The game is found"
