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

rm -rf "$out"
mkdir -p "$out"
server_pid=""
cleanup() {
    [ -n "$VW_BROWSER_PROFILE" ] && cp -f "$VW_BROWSER_PROFILE.log" "$out/chromium.log" 2>/dev/null
    vw_stop_browser
    if [ -n "$server_pid" ]; then
        kill -TERM "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
    fi
    return 0
}
trap cleanup EXIT

# shellcheck disable=SC2086 # the extra options are words
"$server" --port 0 --seed 7 ${VW_SERVER_ARGS:-} --log "$out/events.jsonl" >"$out/server.txt" 2>&1 &
server_pid=$!
url=""
for _ in $(seq 1 100); do
    url=$(sed -n 's/^velloway-table-server: serving //p' "$out/server.txt")
    [ -n "$url" ] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$url" ]; then
    echo "the table server did not start:" >&2
    cat "$out/server.txt" >&2
    exit 1
fi

vw_start_browser "$url" 1200 960 0 0
VW_TABLE_URL=${url%/} VW_TABLE_LOG="$out/events.jsonl" VW_BROWSER_OUT="$out" \
    VW_VELLOWAY="$velloway" "$checks"
