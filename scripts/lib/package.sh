# Making Velloway's Debian package, for scripts/package and for the package's test. Sourced,
# after common.sh.

# vw_package DIR [cmake options...]: configures DIR as a tree in which only what the package
# holds is built (the target velloway_package_files: every installed program, the icons, the
# manual pages), builds that, and lets CPack pack DIR/velloway_<version>_<arch>.deb. The build's
# and CPack's output go to standard error; the package's path is printed.
vw_package() {
    local dir=$1
    shift
    vw_build "$dir" -DVELLOWAY_TESTS=OFF -DVELLOWAY_BENCH=OFF "$@" -- velloway_package_files >&2 ||
        return 1
    rm -f "$dir"/velloway_*.deb
    if ! cpack --config "$dir/CPackConfig.cmake" -B "$dir" >"$dir/cpack.log" 2>&1; then
        cat "$dir/cpack.log" >&2
        vw_log "CPack could not pack the package (log: $dir/cpack.log)"
        return 1
    fi
    ls "$dir"/velloway_*.deb
}
