#!/usr/bin/env bash
# run.sh PROBE GAME WORK_FOLDER: tries the real window, on the X server that DISPLAY names.
set -euo pipefail
probe=$1 game=$2 work=${3:?}
rm -rf "$work"
mkdir -p "$work"
cd "$work"

export LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# The X and OpenGL libraries keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*; the input was:" >&2
    cat input.log >&2
    exit 1
}

eventually() {
    for _ in {1..100}; do
        "$@" && return
        sleep 0.2
    done
    fail "$*"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Vanteris 1\.0\.10\.967$'); }

# The box is the only thing on the screen that is not black. This leaves the mouse on it.
find_box() {
    local corner
    corner=$(import -silent -window root png:- | convert - -trim -format '%w %[fx:page.x+5] %[fx:page.y+5]' info: 2>/dev/null)
    ((${corner%% *} > 1)) && xdotool mousemove ${corner#* }
}

start_probe() {
    "$probe" >input.log &
    pid=$!
    eventually find_window
    xdotool windowmove "$window" 0 0 windowfocus "$window"
}

shows() { import -silent -window "$window" window.png && compare -metric AE window.png "$1" null: 2>/dev/null; }

# Messages are "number first x y", each followed by a comma.
received() { [[ $(tr '\n' , <input.log) == *"$1"* ]]; }

ends_with() {
    local status=0
    wait "$pid" || status=$?
    pid=
    ((status == $1)) || fail "exit status $status, not $1"
}

pid=
trap '[[ -z $pid ]] || kill "$pid"' EXIT

echo "The window shows what the driver sees"
"$probe" "shot driver.png"
start_probe
eventually shows driver.png

echo "Mouse"
xdotool mousemove 100 50 click --repeat 2 --delay 20 1 mousemove 300 200 click 3
eventually received "513 1 100 50,514 0 100 50,515 1 100 50,514 0 100 50,"
eventually received "516 2 300 200,517 0 300 200,"

echo "Keys"
xdotool key Escape F4
eventually received "256 27 0 0,258 27 0 0,256 115 0 0,"
setxkbmap fr
xdotool key eacute ccedilla
eventually received "258 233 0 0,"
eventually received "258 231 0 0,"

echo "Resized: doubled pixels between black bars, and the mouse still in picture coordinates"
xdotool windowsize "$window" 1400 960
convert driver.png -sample 200% -background black -gravity center -extent 1400x960 doubled.png
eventually shows doubled.png
xdotool mousemove 260 500
eventually received "512 0 100 250,"
xdotool mousemove 1390 959
eventually received "512 0 639 479,"

echo "Alt+F4 is a close request; signals end the process"
xdotool key alt+F4
ends_with 0
for signal in INT TERM; do
    start_probe
    kill -$signal "$pid"
    ends_with $((128 + $(kill -l $signal)))
done

echo "Without data the game shows a box, says so and fails"
mkdir SAVE
printf '[Chemins]\nCD=%s\n[Options]\nPleinEcran=0\n' "$PWD" >SAVE/Orvane.ini
"$game" 2>error.log &
pid=$!
eventually find_box
box=$(xdotool getmouselocation)
xdotool windowfocus "${box##*window:}" key Return
ends_with 1
grep -q "data cannot be found" error.log || fail "it says: $(<error.log)"

echo "Without a display the game says so"
if env -u DISPLAY -u XDG_RUNTIME_DIR "$game" 2>error.log; then fail "it exits 0"; fi
grep -q "No window can be opened" error.log || fail "it says: $(<error.log)"
