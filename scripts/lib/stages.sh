# Times the stages of a script and prints them as a table. Sourced after common.sh, not run.
#
#   vw_stage NAME         ends the stage under way (as passed) and starts NAME
#   vw_stage_done         ends the stage under way as passed
#   vw_stage_add NAME S   adds a stage that ran elsewhere (in the background) with its seconds
#                         and status word
#   vw_stage_table        ends the stage under way as failed (the script stopped inside it)
#                         and prints the table; for an EXIT trap
#
# A stage's time is wall-clock time from its start to the next stage's.

VW_STAGE_NAMES=()
VW_STAGE_TIMES=()
VW_STAGE_RESULTS=()
VW_STAGE_CURRENT=""
VW_STAGE_START=0
VW_STAGE_BEGIN=$SECONDS

vw_stage_done() {
    [ -n "$VW_STAGE_CURRENT" ] || return 0
    VW_STAGE_NAMES+=("$VW_STAGE_CURRENT")
    VW_STAGE_TIMES+=($((SECONDS - VW_STAGE_START)))
    VW_STAGE_RESULTS+=("${1:-passed}")
    VW_STAGE_CURRENT=""
}

vw_stage() {
    vw_stage_done
    VW_STAGE_CURRENT=$1
    VW_STAGE_START=$SECONDS
    vw_log "$1"
}

vw_stage_add() {
    VW_STAGE_NAMES+=("$1")
    VW_STAGE_TIMES+=("$2")
    VW_STAGE_RESULTS+=("$3")
}

vw_format_seconds() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

vw_stage_table() {
    vw_stage_done FAILED
    local i
    {
        echo
        echo "| stage | time (min:s) | result |"
        echo "|---|---|---|"
        for i in "${!VW_STAGE_NAMES[@]}"; do
            echo "| ${VW_STAGE_NAMES[$i]} | $(vw_format_seconds "${VW_STAGE_TIMES[$i]}") | ${VW_STAGE_RESULTS[$i]} |"
        done
        echo "| whole command | $(vw_format_seconds $((SECONDS - VW_STAGE_BEGIN))) | |"
    }
}
