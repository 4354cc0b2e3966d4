# Helpers to run Debian's Chromium as a normal window on the current X display (Xvfb with
# openbox under scripts/test): a fresh temporary profile per start, the flags that keep it
# quiet and stable on a test machine, a wait until its top-level window exists, and a clean
# stop. Sourced, not run; needs DISPLAY and xprop (x11-utils).
#
#   vw_start_browser URL [WIDTH HEIGHT [X Y]]   starts Chromium on URL; sets VW_BROWSER_PID,
#                                               VW_BROWSER_PROFILE and VW_BROWSER_WINDOW (hex id)
#   vw_stop_browser                             ends it and removes the profile
#
# VW_DEVICE_SCALE, when set, is the display scale Chromium draws at (1.25, 1.5, 2; default 1):
# the window's size is then in unscaled pixels and the page is enlarged as on a scaled screen.

VW_BROWSER_PID=""
VW_BROWSER_PROFILE=""
VW_BROWSER_WINDOW=""

# The top-level windows the window manager lists whose _NET_WM_PID is the given process.
vw_windows_of_pid() {
    local pid=$1 w
    for w in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr -d ','); do
        if xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$"; then
            echo "$w"
        fi
    done
}

vw_start_browser() {
    local url=$1 width=${2:-1200} height=${3:-960} x=${4:-0} y=${5:-0}
    if [ -z "${DISPLAY:-}" ]; then
        echo "vw_start_browser: DISPLAY is not set" >&2
        return 1
    fi
    local browser
    browser=$(command -v chromium || true)
    if [ -z "$browser" ]; then
        echo "vw_start_browser: chromium is not installed (Debian package chromium)" >&2
        return 1
    fi
    VW_BROWSER_PROFILE=$(mktemp -d /tmp/vw-chromium.XXXXXX)
    local flags=(
        --user-data-dir="$VW_BROWSER_PROFILE"
        --disable-gpu --no-first-run --no-default-browser-check
        --disable-background-networking --disable-component-update --disable-sync
        --disable-quic --disable-features=Translate,MediaRouter --password-store=basic
        --disable-session-crashed-bubble --disable-breakpad --no-pings
        # Colours reach the screen as the page has them, so captures compare exactly.
        --force-color-profile=srgb --force-device-scale-factor="${VW_DEVICE_SCALE:-1}"
        # Without it Chromium shows a warning bar about --no-sandbox that pushes the page down.
        --test-type
        --window-size="$width,$height" --window-position="$x,$y"
    )
    # Chromium's sandbox cannot run as root; as any other user it stays on.
    [ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
    "$browser" "${flags[@]}" "$url" >"$VW_BROWSER_PROFILE.log" 2>&1 &
    VW_BROWSER_PID=$!
    VW_BROWSER_WINDOW=""
    # At most VW_BROWSER_WAIT seconds (default 90): only a browser that hangs takes so long.
    local deadline=$((SECONDS + ${VW_BROWSER_WAIT:-90}))
    while [ $SECONDS -lt $deadline ]; do
        if ! kill -0 "$VW_BROWSER_PID" 2>/dev/null; then
            echo "vw_start_browser: chromium ended at start (see $VW_BROWSER_PROFILE.log)" >&2
            tail -n 20 "$VW_BROWSER_PROFILE.log" >&2
            vw_stop_browser
            return 1
        fi
        VW_BROWSER_WINDOW=$(vw_windows_of_pid "$VW_BROWSER_PID" | head -n 1)
        [ -n "$VW_BROWSER_WINDOW" ] && break
        sleep 0.1
    done
    if [ -z "$VW_BROWSER_WINDOW" ]; then
        echo "vw_start_browser: no chromium window after ${VW_BROWSER_WAIT:-90} s" >&2
        vw_stop_browser
        return 1
    fi
    return 0
}

vw_stop_browser() {
    local i
    if [ -n "$VW_BROWSER_PID" ] && kill -0 "$VW_BROWSER_PID" 2>/dev/null; then
        # SIGTERM lets Chromium close its windows and end its helper processes itself.
        kill -TERM "$VW_BROWSER_PID" 2>/dev/null
        for i in $(seq 1 100); do
            kill -0 "$VW_BROWSER_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$VW_BROWSER_PID" 2>/dev/null && kill -KILL "$VW_BROWSER_PID" 2>/dev/null
        wait "$VW_BROWSER_PID" 2>/dev/null
    fi
    if [ -n "$VW_BROWSER_PROFILE" ]; then
        rm -rf "$VW_BROWSER_PROFILE" "$VW_BROWSER_PROFILE.log"
    fi
    VW_BROWSER_PID=""
    VW_BROWSER_PROFILE=""
    VW_BROWSER_WINDOW=""
    return 0
}
