#!/usr/bin/env bash
# killed.sh DRIVER WORK_FOLDER [KILLS]: kills the game at random moments while it ends turns, saves and loads.
# Each time, both the running game and the one that was being saved must come back.
set -euo pipefail
driver=$1 work=${2:?} kills=${3:-6}

script() { printf '%s\n' "key Escape" "await screen 64" "$@" >script.txt; }
play() { script "$@" && "$driver" --game "$game" script.txt >screens.log; }
load() { echo "click text Saved games; click text $1; click text Load; until screen != 64"; }
resume=("click text Resume" "until direct 0")
whole=("expect gods > 1" "expect name same" "expect turn > 19" "expect turn < 30")
turns="set turns-left 3; enter 53; until turns-left 0; until screen != 53"

rm -rf "$work"
mkdir -p "$work/game/SAVE"
cd "$work"
printf '%s\n' "[Options]" Langue=0 Introduction=0 Transitions=0 >game/SAVE/Orvane.ini
# At this rank no promotion interrupts the turns.
game=game play "new game 8 8" "resolve 20" "set rank 9" "enter 6" "remember name" "save game First" "save game Later"

for ((kill = 0; kill < kills; ++kill)); do
    script "${resume[@]}" "write file TMP\\busy now" \
        "repeat 500 enter 64; $(load First); $turns; save game Later; save game Later"
    rm -f game/TMP/busy
    "$driver" --game game script.txt >screens.log &
    until [[ -e game/TMP/busy ]]; do
        kill -0 $!
        sleep 0.01
    done
    delay=0.$((RANDOM % 6))$((RANDOM % 10))$((RANDOM % 10))
    sleep "$delay"
    kill -KILL $!
    wait $! 2>/dev/null || true
    echo "== Killed after $delay s, on $(tail -1 screens.log)"

    # On a copy, so that the next run finds what the kill has left.
    rm -rf copy
    cp -r game copy
    game=copy play "${resume[@]}" "${whole[@]}" "enter 64" "repeat 1 $(load Later)" "${whole[@]}" "repeat 1 $turns"
done
