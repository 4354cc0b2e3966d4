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

# Compiled objects are kept between builds by ccache (scripts/packages.txt installs it), keyed
# on the preprocessed source, the compiler and its flags: a build from a clean clone compiles
# only what no earlier build on this machine has compiled, and its objects are those a full
# compile gives. The cache lives outside the checkout (ccache's own folder) and is capped;
# paths under the checkout are hashed relative to it, so another clone of the same sources
# finds the same objects. VW_CCACHE=0 compiles everything afresh.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$VW_ROOT}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}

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
    if [ "${VW_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null; then
        opts+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    else
        opts+=(-UCMAKE_C_COMPILER_LAUNCHER -UCMAKE_CXX_COMPILER_LAUNCHER)
    fi
    cmake -S "$VW_ROOT" -B "$dir" -G Ninja "${opts[@]}" >/dev/null
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"
    else
        cmake --build "$dir" -j "$(nproc)"
    fi
}

# vw_start_x [WIDTHxHEIGHTxDEPTH] [DPI]: starts Xvfb and openbox on a free display and
# exports DISPLAY; vw_stop_x ends both and removes their logs. The caller traps EXIT to call
# vw_stop_x. Each step waits for the server's or the window manager's own answer, for at most
# VW_X_WAIT seconds (default 60), so a loaded machine is only slower, never a failure.
VW_XVFB_PID=""
VW_WM_PID=""
VW_X_LOG=""
vw_start_x() {
    local screen=${1:-1280x1024x24} dpi=${2:-96} n="" numfile deadline
    deadline=$((SECONDS + ${VW_X_WAIT:-60}))
    VW_X_LOG=$(mktemp /tmp/vw-x.XXXXXX)
    # Xvfb picks a free display number itself and writes it to the given descriptor, so
    # several X servers can start at the same time without racing for a number. -noreset:
    # the server would otherwise reset when the probe below disconnects, and a window manager
    # connecting during the reset fails.
    numfile=$(mktemp /tmp/vw-x-number.XXXXXX)
    Xvfb -displayfd 3 -screen 0 "$screen" -dpi "$dpi" -nolisten tcp -noreset +extension MIT-SHM \
        3>"$numfile" >"$VW_X_LOG" 2>&1 &
    VW_XVFB_PID=$!
    # Xvfb writes the number, then a newline, once it accepts connections; read fails until
    # the whole line is there.
    while [ $SECONDS -lt $deadline ] && kill -0 "$VW_XVFB_PID" 2>/dev/null; do
        read -r n <"$numfile" && [[ $n =~ ^[0-9]+$ ]] && break
        n=""
        sleep 0.05
    done
    rm -f "$numfile"
    if [ -z "$n" ]; then
        vw_log "Xvfb did not start:"
        cat "$VW_X_LOG" >&2
        vw_stop_x
        return 1
    fi
    export DISPLAY=":$n"
    until xdpyinfo >/dev/null 2>&1; do
        if [ $SECONDS -ge $deadline ]; then
            vw_log "Xvfb did not answer on :$n"
            vw_stop_x
            return 1
        fi
        sleep 0.05
    done
    # openbox runs its startup command once it manages windows: it announces itself through
    # EWMH earlier, while a window mapped in between may never be managed.
    local wm_ready
    wm_ready=$(mktemp -u /tmp/vw-wm-ready.XXXXXX)
    openbox --startup "touch $wm_ready" >>"$VW_X_LOG" 2>&1 &
    VW_WM_PID=$!
    until [ -e "$wm_ready" ] &&
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if [ $SECONDS -ge $deadline ] || ! kill -0 "$VW_WM_PID" 2>/dev/null; then
            vw_log "openbox did not come up on $DISPLAY:"
            cat "$VW_X_LOG" >&2
            rm -f "$wm_ready"
            vw_stop_x
            return 1
        fi
        sleep 0.05
    done
    rm -f "$wm_ready"
    return 0
}
vw_stop_x() {
    [ -n "$VW_WM_PID" ] && kill "$VW_WM_PID" 2>/dev/null && wait "$VW_WM_PID" 2>/dev/null
    [ -n "$VW_XVFB_PID" ] && kill "$VW_XVFB_PID" 2>/dev/null && wait "$VW_XVFB_PID" 2>/dev/null
    [ -n "$VW_X_LOG" ] && rm -f "$VW_X_LOG"
    VW_WM_PID=""
    VW_XVFB_PID=""
    VW_X_LOG=""
    return 0
}
