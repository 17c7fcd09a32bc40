#!/usr/bin/env bash
# wizard_interrupted.sh DRIVER WORK_FOLDER: presses Escape, then closes the window, at every step of the wizard;
# then, with the narration shown, closes the window while each step tells what to do.
# Each time, the next game must come out as the one made without a hitch.
set -euo pipefail
driver=$1 work=${2:?}

# A step: its name | what Escape does there | what a close request does | the commands that pass it.
# `menu` and `exit` leave the wizard, `stay` ignores the request, and `later` exits on the next screen.
# A `~` is a narration, dismissed by a click when it is shown.
steps=(
    "settings|menu|stay|click text Accept;await screen 1;wait 200"
    "domain|menu|stay|~;~;click text Life"
    "way|menu|stay|~;click text Way of the Maker"
    "free power|menu|menu|~;click text Read Hearts;~"
    "purchases|menu|menu|click text Sight of the Planes;click 320 20"
    "avatar|menu|menu|~;click 320 20"
    "god's name|stay|later|~;type Aurel;key Enter;await screen 2"
    "size|menu|exit|~;click 407 450;wait 600"
    "terrain|menu|exit|~;click 407 450;wait 100"
    "anchor|menu|stay|~;click 300 200"
    "node's name|stay|later|~;key Enter;await screen 3"
    "race|menu|exit|~;click 407 450;await screen 46"
    "city|skip|exit|~;click 340 260"
    "people's name|stay|later|~;~;key Enter;await screen 6"
)
figures=(gods bubbles nodes populations powers flux journaled turn direct new-people)
narrated=0

start() { printf '%s\n' "click text New game" "await screen 56"; }
pass() {
    local narration=""
    [[ $narrated == 1 ]] && narration="wait 100;click 20 400"
    for step in "${steps[@]:$1:$2}"; do
        commands=${step##*|}
        tr ';' '\n' <<<"${commands//\~/$narration}" | sed '/^$/d'
    done
}
finish() { pass "$1" ${#steps[@]} && printf 'expect %s same\n' "${figures[@]}"; }
play() { { echo "await screen 64" && cat; } >script.txt && "$driver" --game game script.txt >screens.log; }

interrupt() {
    local at=$1 gesture=$2 outcome=$3
    {
        start && pass 0 "$at" && echo "$gesture"
        case $outcome in
            menu) echo "await screen 64" && start && finish 0 ;;
            stay) finish "$at" ;;
            skip) finish $((at + 1)) ;;
            later) pass "$at" 1 && echo "await exit" ;;
            exit) echo "await exit" ;;
        esac
    } | play
    if [[ $outcome == exit || $outcome == later ]]; then { start && finish 0; } | play; fi
}

settings() {
    printf '%s\n' "[Options]" Langue=0 Introduction=0 Transitions=0 "TexteVoixOffCreation=$narrated" \
        >game/SAVE/Orvane.ini
}

rm -rf "$work"
mkdir -p "$work/game/SAVE"
cd "$work"
settings
{ start && pass 0 ${#steps[@]} && printf 'remember %s\n' "${figures[@]}"; } | play

for at in "${!steps[@]}"; do
    IFS='|' read -r name escaped closed _ <<<"${steps[at]}"
    echo "== Escape at the $name"
    interrupt "$at" "key Escape" "$escaped"
    echo "== Closing at the $name"
    interrupt "$at" close "$closed"
done

# A narration box takes the close request, and hands it on to its step.
narrated=1
settings
for at in "${!steps[@]}"; do
    IFS='|' read -r name _ closed commands <<<"${steps[at]}"
    [[ $commands == "~"* ]] || continue
    echo "== Closing while the $name is told"
    interrupt "$at" close "$closed"
done
