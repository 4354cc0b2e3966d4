#!/usr/bin/env bash
# The practice table in Debian's Chromium on the current X display: starts
# velloway-table-server on a free loopback port and Chromium on its page, runs the checks
# program against them (given VELLOWAY, the checks start that program themselves), and stops
# both. Screenshots, the event log and the logs of the server and the browser land in OUTDIR.
# VW_SERVER_ARGS, when set, adds options to the server's command line (a look: --style anglo).
# Usage: table_in_chromium.sh SERVER CHECKS OUTDIR [VELLOWAY]
set -euo pipefail
server=$1
checks=$2
out=$3
velloway=${4:-}
source "$(dirname "$0")/../../scripts/lib/browser.sh"
source "$(dirname "$0")/../../scripts/lib/table_server.sh"

rm -rf "$out"
mkdir -p "$out"
cleanup() {
    [ -n "$VW_BROWSER_PROFILE" ] && cp -f "$VW_BROWSER_PROFILE.log" "$out/chromium.log" 2>/dev/null
    vw_stop_browser
    vw_stop_table_server
}
trap cleanup EXIT

# shellcheck disable=SC2086 # the extra options are words
vw_start_table_server "$server" "$out/server.txt" --seed 7 ${VW_SERVER_ARGS:-} \
    --log "$out/events.jsonl"

vw_start_browser "$VW_TABLE_URL" 1200 960 0 0
VW_TABLE_URL=${VW_TABLE_URL%/} VW_TABLE_LOG="$out/events.jsonl" VW_BROWSER_OUT="$out" \
    VW_VELLOWAY="$velloway" "$checks"
