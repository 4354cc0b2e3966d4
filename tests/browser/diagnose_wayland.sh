#!/usr/bin/env bash
# velloway --diagnose in a Wayland session whose browsers draw through Wayland: processes under
# Chromium's and Firefox's names run, but no X11 window shows them (stand-ins that open no
# window, started on an X display with nothing but its window manager). Said as a Wayland
# session by WAYLAND_DISPLAY, then by XDG_SESSION_TYPE alone, the diagnosis names both
# browsers and how to start each under XWayland; without either variable it says nothing of
# Wayland. The outputs land in OUTDIR.
# Usage: diagnose_wayland.sh VELLOWAY OUTDIR
set -euo pipefail
velloway=$1
out=$2

rm -rf "$out"
mkdir -p "$out/config" "$out/bin"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

# Starts a copy of sleep under the browser's process name and waits until the system shows
# the process by that name (once its exec is done).
start_stand_in() {
    local name=$1 pid i
    cp "$(command -v sleep)" "$out/bin/$name"
    "$out/bin/$name" 600 &
    pid=$!
    pids+=("$pid")
    for i in $(seq 1 600); do
        [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$name" ] && return 0
        sleep 0.05
    done
    echo "diagnose_wayland.sh: $name (process $pid) never showed under its name" >&2
    return 1
}
start_stand_in chromium
start_stand_in firefox-esr

# Runs the diagnosis with the given environment changes; its output goes to OUTDIR/NAME.txt.
diagnose() {
    local name=$1 status
    shift
    set +e
    env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" XDG_CONFIG_HOME="$out/config" \
        "$velloway" --diagnose >"$out/$name.txt" 2>&1
    status=$?
    set -e
    if [ "$status" -ne 1 ]; then
        echo "$name: expected status 1, got $status:" >&2
        cat "$out/$name.txt" >&2
        return 1
    fi
}

expect() {
    local name=$1 text=$2
    if ! grep -qF -- "$text" "$out/$name.txt"; then
        echo "$name: expected \"$text\" in:" >&2
        cat "$out/$name.txt" >&2
        return 1
    fi
}

# Tests side by side may run browsers of their own, on displays of their own: this display
# shows none of them, so the diagnosis rightly lists them too. The stand-in must be among them.
expect_process() {
    local name=$1 browser=$2 pid=$3
    if ! grep -qE -- "$browser runs without an X11 window \(process ([0-9]+ )*$pid( [0-9]+)*\)" \
        "$out/$name.txt"; then
        echo "$name: expected $browser's process $pid among those without an X11 window in:" >&2
        cat "$out/$name.txt" >&2
        return 1
    fi
}

diagnose display WAYLAND_DISPLAY=wayland-vw
expect display "Finding: Chromium and Firefox run as Wayland clients (this is a Wayland session: WAYLAND_DISPLAY=wayland-vw)"
expect display "Close Chromium and start it under XWayland: start it with the option --ozone-platform=x11"
expect display "Close Firefox and start it under XWayland: start it with MOZ_ENABLE_WAYLAND=0"
expect_process display Chromium "${pids[0]}"
expect_process display Firefox "${pids[1]}"

diagnose type XDG_SESSION_TYPE=wayland
expect type "(this is a Wayland session: XDG_SESSION_TYPE=wayland)"

diagnose x11 XDG_SESSION_TYPE=x11
expect x11 "No window that could show the game is open."
if grep -qF Wayland "$out/x11.txt"; then
    echo "x11: Wayland named outside a Wayland session:" >&2
    cat "$out/x11.txt" >&2
    exit 1
fi
echo "diagnose_wayland.sh: both browsers named in a Wayland session, none outside one"
