# Starts and stops velloway-table-server for the browser tests. Sourced, not run.
#
#   vw_start_table_server SERVER LOG [ARGS...]   starts SERVER on a free loopback port with
#                                                ARGS, its output in LOG, and waits for the
#                                                line that says where it serves; sets
#                                                VW_TABLE_SERVER_PID and VW_TABLE_URL
#   vw_stop_table_server                         ends it
#
# The wait ends on the server's own line, or on its exit, never on a guess of how long it
# takes: the log is read only once the server has written to it. It gives up after
# VW_SERVER_WAIT seconds (default 60), which only a server that hangs reaches.

VW_TABLE_SERVER_PID=""
VW_TABLE_URL=""

vw_start_table_server() {
    local server=$1 log=$2 deadline
    shift 2
    VW_TABLE_URL=""
    : >"$log"
    "$server" --port 0 "$@" >>"$log" 2>&1 &
    VW_TABLE_SERVER_PID=$!
    deadline=$((SECONDS + ${VW_SERVER_WAIT:-60}))
    local alive
    while :; do
        # Alive before the read: a server that wrote its line and then ended is still found.
        alive=1
        kill -0 "$VW_TABLE_SERVER_PID" 2>/dev/null || alive=0
        VW_TABLE_URL=$(sed -n 's/^velloway-table-server: serving //p' "$log")
        [ -n "$VW_TABLE_URL" ] && return 0
        if [ "$alive" = 0 ]; then
            echo "the table server ended without serving:" >&2
            break
        fi
        if [ $SECONDS -ge $deadline ]; then
            echo "the table server did not say where it serves within ${VW_SERVER_WAIT:-60} s:" >&2
            break
        fi
        sleep 0.05
    done
    cat "$log" >&2
    vw_stop_table_server
    return 1
}

vw_stop_table_server() {
    if [ -n "$VW_TABLE_SERVER_PID" ]; then
        kill -TERM "$VW_TABLE_SERVER_PID" 2>/dev/null
        wait "$VW_TABLE_SERVER_PID" 2>/dev/null
    fi
    VW_TABLE_SERVER_PID=""
    return 0
}
