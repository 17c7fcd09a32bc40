#!/usr/bin/env bash
# world_late.sh DRIVER WORK_FOLDER: the views of the world on a game that the simulator has played for 200 turns
# against eight robots, whose believers run to millions.
set -euo pipefail
driver=$(realpath "$1") work=${2:?}
sim=$(dirname "$driver")/vanteris-sim
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work/game/SAVE"
cd "$work"
cp "$here/default.ini" game/SAVE/Orvane.ini
"$sim" --seed 1 --opponents 8 --level 10 --turns 200 --player simple --save late.sav | tail -1

# Each view must stay open: one that found nothing to show would have gone back.
cat >script.txt <<'SCRIPT'
load game late.sav
expect turn 200
expect rank 7
set knows.38 1
select largest city
enter 5
wait 300
expect next-screen 5
enter 12
wait 300
expect next-screen 12
enter 9
wait 300
move 320 56
wait 300
expect next-screen 9
enter 4
wait 300
expect next-screen 4
select largest city
enter 7
wait 1000
expect next-screen 7
expect walkers > 0
move 639 479
wait 3000
move 320 240
enter 13
wait 300
expect next-screen 13
dblclick 320 238
await screen 22
click 320 300
key Escape
await screen 13
enter 16
wait 300
expect next-screen 16
monkey 400
SCRIPT
"$driver" --game game script.txt >screens.log
