# The Windows cross-build and Wine: GoogleTest cross-built from Debian's source package, the
# Windows tree, and a Wine prefix with a virtual desktop. Sourced after common.sh, not run.

VW_WIN_DIR=${VW_WIN_DIR:-$VW_ROOT/build/win}
VW_WIN_GTEST=${VW_WIN_GTEST:-$VW_ROOT/build/gtest-win}
export WINEPREFIX=${WINEPREFIX:-$VW_ROOT/build/wine}
# Wine's own chatter, and the offers to install Mono and Gecko, which the tests never need.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# vw_win_gtest: GoogleTest built with the cross-compiler into $VW_WIN_GTEST, once.
vw_win_gtest() {
    [ -f "$VW_WIN_GTEST/lib/libgtest.a" ] && return 0
    vw_log "cross-building GoogleTest from /usr/src/googletest"
    cmake -S /usr/src/googletest -B "$VW_WIN_GTEST/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$VW_ROOT/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$VW_WIN_GTEST" >/dev/null
    cmake --build "$VW_WIN_GTEST/build" -j "$(nproc)" >/dev/null
    cmake --install "$VW_WIN_GTEST/build" >/dev/null
}

# vw_win_build [-- targets...]: configures and builds the Windows tree (warnings are errors).
vw_win_build() {
    vw_win_gtest
    vw_build "$VW_WIN_DIR" -DCMAKE_TOOLCHAIN_FILE="$VW_ROOT/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DVELLOWAY_WERROR=ON \
        -DGTest_DIR="$VW_WIN_GTEST/lib/cmake/GTest" "$@"
}

# vw_wine_prefix: a Wine prefix whose windows live on a virtual desktop of 1280 x 1024
# (framed windows and real minimising, whatever the X display's window manager does). Needs
# DISPLAY.
vw_wine_prefix() {
    if [ ! -f "$WINEPREFIX/.velloway-ready" ]; then
        vw_log "setting up the Wine prefix $WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f \
            >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.velloway-ready"
    fi
}
