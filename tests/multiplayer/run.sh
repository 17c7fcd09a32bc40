#!/usr/bin/env bash
# run.sh DRIVER WORK_FOLDER SCENARIO: plays one scenario with a process and a game folder for each of its players.
set -euo pipefail
driver=$1 work=${2:?} scenario=$3
here=$(cd "$(dirname "$0")" && pwd)

# `play PART WORD...` stands for parts/PART.txt, with $1, $2... and $* replaced.
expand() {
    local file=$1 line words n
    shift
    while IFS= read -r line; do
        for ((n = 1; n <= $#; ++n)); do line=${line//\$$n/${!n}}; done
        line=${line//\$\*/$*}
        read -ra words <<<"$line"
        if [[ ${words[0]-} == play ]]; then
            expand "$here/parts/${words[1]}.txt" "${words[@]:2}"
        else
            echo "$line"
        fi
    done <"$file"
}

# One player's script: its own sections, each after all the players of the one before have finished theirs.
script_of() {
    awk -v me="$1" '
        function turn_over() {
            if (mine) print "signal " section "." me
            if (mine && crashes) { print "crash"; over = 1; exit }
        }
        function await_section() { for (i = 2; i <= count; ++i) print "await signal " section "." players[i] }
        BEGIN { print "peers peers" }
        $1 == "as" {
            turn_over()
            mine = index($0 " ", " " me " ")
            if (mine) await_section()
            ++section
            count = split($0, players)
            crashes = 0
            next
        }
        $1 == "crash" { crashes = 1; next }
        $1 == "command" && $2 == "line" { next }
        mine {
            gsub(/\$me/, me)
            # What is to be clicked may hang on a peer. After Enter, the entry that ends draws once more.
            if (/^click text /) print "until" substr($0, length("click") + 1)
            print
            if (/^key Enter/) print "wait 50"
        }
        END { if (!over) { turn_over(); await_section() } }
    ' scenario.txt
}

# `command line WORD...` in a player's section starts its program with those arguments, once the section before
# is over, for what they ask is done at the start. So it belongs in the player's first section, once.
arguments_of() {
    awk -v me="$1" '
        $1 == "as" { if (mine) played = 1; mine = index($0 " ", " " me " ") }
        mine && $1 == "command" && $2 == "line" {
            if (played || given++) {
                print "command line: only once, in the first section of " me >"/dev/stderr"
                exit 1
            }
            gsub(/\$me/, me)
            $1 = $2 = ""
            print substr($0, 3)
        }' scenario.txt
}

# The signals that the start of a player's script awaits.
first_signals() {
    awk 'NR > 1 && $1 == "await" && $2 == "signal" { print $3; next } NR > 1 { exit }' "$1"
}

# The signals that end a player's script. Once they are all out the program has nothing left to do, and must end
# within a few seconds, whatever its peers are doing. None for a script that crashes.
last_signals() {
    # It reads to the end, so that no early exit breaks the pipe under `pipefail`.
    tac "$1" | awk 'done { next } $1 == "signal" { print $2; next } $1 == "await" && $2 == "signal" { print $3; next }
                    { done = 1 }'
}
shutdown_limit=10

# Whether the program has outstayed its script by more than that.
overstays() {
    local process=$1 signal
    [[ -n ${last[$process]} ]] || return 1
    for signal in ${last[$process]}; do [[ -e peers/$signal ]] || return 1; done
    : "${over[$process]:=$EPOCHSECONDS}"
    ((EPOCHSECONDS - over[$process] > shutdown_limit))
}

source "$here/../free_port.sh"
pick_free_port

rm -rf "$work"
mkdir -p "$work/peers"
expand "$scenario" >"$work/scenario.txt"
cd "$work"

declare -A running last over waiting=() command_lines=()
trap 'kill "${!running[@]}" 2>/dev/null || true' EXIT

# `restart` ends the program, and the rest of the script plays in a new one on the same game folder: each part
# is a script of its own, PLAYER.txt, then PLAYER.2.txt and so on.
split_restarts() {
    awk -v player="$1" 'BEGIN { part = player ".txt"; n = 1 }
        NR == 1 { peers = $0 }
        $0 == "restart" { close(part); part = player "." ++n ".txt"; print peers >part; next }
        { print >part }' "$1.whole.txt"
}

# start PLAYER SEED [PART]: only the first part is given the command line.
start() {
    local player=$1 seed=$2 part=${3:-1} script=$1.txt log=$1.log expected=0 arguments=()
    if ((part > 1)); then
        script=$player.$part.txt log=$player.$part.log
    else
        read -ra arguments <<<"${command_lines[$player]}"
    fi
    # A crash that the script asks for is its success.
    [[ $(tail -n 1 "$script") != crash ]] || expected=137
    "$driver" --game "$player" --seed "$seed" "$script" "${arguments[@]}" >"$log" 2>&1 &
    running[$!]="$player $expected $seed $part"
    last[$!]=$(last_signals "$script")
}

# Whether every signal that the start of a waiting player's script awaits is out.
may_start() {
    local signal
    for signal in $(first_signals "$1.txt"); do [[ -e peers/$signal ]] || return 1; done
}

seed=0
for player in $(sed -n 's/^as //p' scenario.txt | tr ' ' '\n' | sort -u); do
    mkdir -p "$player/SAVE"
    cat >"$player/SAVE/Orvane.ini" <<INI
[Options]
Langue=0
Introduction=0
Transitions=0
[Reseau]
Port=$port
AdresseEcoute=127.0.0.1
AdresseDecouverte=127.0.0.1
INI
    script_of "$player" >"$player.whole.txt"
    split_restarts "$player"
    command_lines[$player]=$(arguments_of "$player")
    if [[ -n ${command_lines[$player]} ]]; then
        waiting[$player]=$((++seed))
    else
        start "$player" $((++seed))
    fi
done

while ((${#running[@]} + ${#waiting[@]} > 0)); do
    sleep 0.1
    for player in "${!waiting[@]}"; do
        may_start "$player" || continue
        start "$player" "${waiting[$player]}"
        unset "waiting[$player]"
    done
    # Only a running program gives the signals that a waiting one awaits.
    if ((${#running[@]} == 0 && ${#waiting[@]} > 0)); then
        tail -n 40 ./*.log
        echo "$work: ${!waiting[*]} never started, as what the start awaits never came"
        exit 1
    fi
    for process in "${!running[@]}"; do
        read -r player expected its_seed part <<<"${running[$process]}"
        if kill -0 "$process" 2>/dev/null; then
            overstays "$process" || continue
            tail -n 40 ./*.log
            echo "$work/$player.txt was over, but its program still ran $shutdown_limit s later"
            exit 1
        fi
        status=0
        wait "$process" || status=$?
        unset "running[$process]"
        if ((status == expected)); then
            [[ ! -e $player.$((part + 1)).txt ]] || start "$player" "$its_seed" $((part + 1))
            continue
        fi
        tail -n 40 ./*.log
        ((part == 1)) && script=$player.txt || script=$player.$part.txt
        echo "$work/$script ended with status $status"
        exit 1
    done
done
