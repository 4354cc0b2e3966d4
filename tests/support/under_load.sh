#!/usr/bin/env bash
# Runs a command while the CPU is saturated: starts busy loops, twice as many as there are
# cores (or VW_LOAD_PROCS), runs the command, ends the loops and exits with its status.
# Usage: under_load.sh COMMAND [ARGS...]
set -uo pipefail
procs=${VW_LOAD_PROCS:-$(($(nproc) * 2))}
pids=()
stop_load() {
    [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null
    wait "${pids[@]}" 2>/dev/null
    pids=()
}
trap stop_load EXIT
for _ in $(seq 1 "$procs"); do
    bash -c 'while :; do :; done' &
    pids+=($!)
done
echo "under_load: $procs busy loops running" >&2
"$@"
status=$?
stop_load
exit $status
