#!/usr/bin/env bash
# Velloway in Chromium on the practice table served in a real-artwork look, reading it with a
# set calibrated from shots of that look and nothing else: velloway-table-shots takes the
# shots, velloway-calibrate makes the set into a private configuration folder, and the
# browser checks of table_in_chromium.sh then play their hands with it. The shots and the
# served table draw every screen in one look (--variant), as a real game does.
# Usage: calibrated_in_chromium.sh SHOTS CALIBRATE SERVER CHECKS VELLOWAY OUTDIR LOOK...
set -euo pipefail
shots_tool=$1
calibrate=$2
server=$3
checks=$4
velloway=$5
out=$6
shift 6
style=("$@")

rm -rf "$out"
mkdir -p "$out/shots" "$out/config/velloway"
"$shots_tool" "${style[@]}" "$out/shots" >"$out/shots.txt" 2>&1 || {
    cat "$out/shots.txt" >&2
    exit 1
}
if ! "$calibrate" --out "$out/config/velloway/templates" "$out/shots/labels.txt" \
    >"$out/calibrate.txt" 2>&1; then
    echo "calibration failed:" >&2
    cat "$out/calibrate.txt" >&2
    exit 1
fi
tail -n 2 "$out/calibrate.txt"

export XDG_CONFIG_HOME="$out/config"
export VW_SERVER_ARGS="${style[*]}"
bash "$(dirname "$0")/table_in_chromium.sh" "$server" "$checks" "$out/play" "$velloway"
