# Shared helpers of the project's scripts: package set-up, building, and an X display.
# Sourced, not run.

VW_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

vw_log() { printf '== %s  [%s]\n' "$*" "$(date +%H:%M:%S)" >&2; }

# vw_ensure_packages [LIST...]: installs the Debian packages of the given lists (default
# scripts/packages.txt) that are missing; quiet when none are.
vw_ensure_packages() {
    local wanted missing=() pkg lists=("$@")
    [ ${#lists[@]} -eq 0 ] && lists=("$VW_ROOT/scripts/packages.txt")
    wanted=$(cat "${lists[@]}" | grep -v -E '^\s*(#|$)')
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    vw_log "installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# vw_build DIR [cmake options...] [-- targets...]: configures and builds a tree with Ninja;
# after `--`, only the named targets are built.
vw_build() {
    local dir=$1 opts=() targets=()
    shift
    while [ $# -gt 0 ]; do
        if [ "$1" = "--" ]; then
            shift
            targets=("$@")
            break
        fi
        opts+=("$1")
        shift
    done
    cmake -S "$VW_ROOT" -B "$dir" -G Ninja "${opts[@]}" >/dev/null
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"
    else
        cmake --build "$dir" -j "$(nproc)"
    fi
}

# vw_start_x [WIDTHxHEIGHTxDEPTH] [DPI]: starts Xvfb and openbox on a free display and
# exports DISPLAY; vw_stop_x ends both. The caller traps EXIT to call vw_stop_x.
VW_XVFB_PID=""
VW_WM_PID=""
vw_start_x() {
    local screen=${1:-1280x1024x24} dpi=${2:-96} n i
    # Xvfb picks a free display number itself and writes it to the given descriptor, so
    # several X servers can start at the same time without racing for a number. -noreset:
    # the server would otherwise reset when the probe below disconnects, and a window manager
    # connecting during the reset fails.
    local numfile
    numfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$screen" -dpi "$dpi" -nolisten tcp -noreset +extension MIT-SHM \
        3>"$numfile" >/tmp/vw-xvfb.$$.log 2>&1 &
    VW_XVFB_PID=$!
    for i in $(seq 1 100); do
        [ -s "$numfile" ] && break
        sleep 0.1
    done
    n=$(tr -dc '0-9' <"$numfile")
    rm -f "$numfile"
    if [ -z "$n" ]; then
        vw_log "Xvfb did not start (see /tmp/vw-xvfb.$$.log)"
        return 1
    fi
    export DISPLAY=":$n"
    for i in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    if ! xdpyinfo >/dev/null 2>&1; then
        vw_log "Xvfb did not answer on :$n"
        return 1
    fi
    openbox >/tmp/vw-openbox-$n.log 2>&1 &
    VW_WM_PID=$!
    # Wait until the window manager has announced itself through EWMH.
    for i in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    vw_log "openbox did not come up on $DISPLAY (see /tmp/vw-openbox-$n.log)"
    return 1
}
vw_stop_x() {
    [ -n "$VW_WM_PID" ] && kill "$VW_WM_PID" 2>/dev/null && wait "$VW_WM_PID" 2>/dev/null
    [ -n "$VW_XVFB_PID" ] && kill "$VW_XVFB_PID" 2>/dev/null && wait "$VW_XVFB_PID" 2>/dev/null
    VW_WM_PID=""
    VW_XVFB_PID=""
    return 0
}
