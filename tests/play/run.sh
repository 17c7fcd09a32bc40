#!/usr/bin/env bash
# run.sh DRIVER WORK_FOLDER SCENARIO: plays a script, or a folder of scripts, on a fresh game folder.
set -euo pipefail
driver=$1 work=${2:?} scenario=$3

settings=${scenario%.txt}.ini
[[ -f $settings ]] || settings=$(dirname "$0")/default.ini
seed=${scenario%.txt}.seed
options=()
[[ ! -f $seed ]] || options=(--seed "$(<"$seed")")
scripts=("$scenario")
[[ ! -d $scenario ]] || scripts=("$scenario"/*.txt)

rm -rf "$work"
mkdir -p "$work/game/SAVE"
# Settings that name the port @PORT@ get a free one.
if grep -q @PORT@ "$settings"; then
    source "$(dirname "$0")/../free_port.sh"
    pick_free_port
fi
sed "s/@PORT@/${port-}/" "$settings" >"$work/game/SAVE/Orvane.ini"
cd "$work"
for script in "${scripts[@]}"; do
    echo "== $script"
    "$driver" --game game "${options[@]}" "$script"
done
