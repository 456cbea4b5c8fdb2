#!/usr/bin/env bash
# Sound that comes back: a clip tapped on the real binary while the desktop's sound server
# is missing, or dies and restarts under it, plays from its beginning on the next tap,
# as the server itself shows (Lumio's stream playing on it, not held).
# Usage: sound_server.sh LUMIO ASSETS CASE, CASE "late" (the server starts after Lumio) or
# "restart" (it is killed and started again while the clip plays).
source "$(dirname "$0")/lib.sh"

case_name=${E2E_SOUND_CASE:-${3:-}}
e2e_init 71 "$1" "$2"
for tool in pulseaudio pactl sox lame; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done
e2e_layout "$(dirname "$0")/../fixtures/e2e-sound"
# A clip of twenty seconds, so that it still plays whenever the server is killed.
sox -n -r 22050 -c 1 -b 16 "$E2E_DIR/tone.wav" synth 20 sine 440 vol 0.5 ||
    e2e_fail "sox could not make the clip"
lame --quiet "$E2E_DIR/tone.wav" "$E2E_DIR/app/assets/a1.mp3" || e2e_fail "lame could not encode the clip"

# The server and its clients meet in a runtime folder of this script's own.
run=$E2E_DIR/run
mkdir -p "$run/pulse"
chmod 700 "$run"
export XDG_RUNTIME_DIR=$run PULSE_RUNTIME_PATH=$run/pulse PULSE_STATE_PATH=$run/pulse
export PULSE_SERVER=unix:$run/pulse/native PULSE_COOKIE=$run/cookie HOME=$run
SERVER_PID=""

server_start() {
    rm -f "$run/pulse/native"
    pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no -n \
        --load=module-null-sink --load=module-native-protocol-unix \
        >>"$E2E_DIR/pulse.log" 2>&1 &
    SERVER_PID=$!
    E2E_PIDS+=("$SERVER_PID")
    e2e_until 20 pactl info >/dev/null 2>&1 || e2e_fail "the sound server did not start"
}

server_kill() {
    kill -KILL "$SERVER_PID"
    wait "$SERVER_PID" 2>/dev/null
}

# Lumio's stream on the server, playing (not held).
lumio_sounds() {
    pactl list sink-inputs 2>/dev/null >"$E2E_DIR/inputs.txt" || return 1
    awk -v pid="application.process.id = \"$E2E_PID\"" '/^Sink Input/ { corked = "" }
         /Corked: no/ { corked = 1 } index($0, pid) && corked { found = 1 } END { exit !found }' \
        "$E2E_DIR/inputs.txt"
}

playing_lines() {
    grep -c '^lumio: Audio playing: assets/a1.mp3$' "$E2E_STDERR"
}

# Each tap lands on another line of the link: two at one place in quick succession would
# make a double click.
TAPS=0
tap_clip() {
    TAPS=$((TAPS + 1))
    e2e_click $((100 + 60 * TAPS)) $((300 + 48 * TAPS))
}

[ "$case_name" = restart ] && server_start
e2e_start
e2e_wait_window
home=$(e2e_shot home)
e2e_click 120 80
subject=$(e2e_wait_screen "$home" subject) || exit 1
e2e_wait_log '^lumio: Audio preloaded: assets/a1.mp3$'
# The texts start below the window; the left one is a single long link to the clip.
xdotool mousemove --window "$E2E_WINDOW" 200 420 click --repeat 20 --delay 20 5
e2e_wait_change "$subject" scrolled >/dev/null

case $case_name in
late)
    tap_clip
    e2e_wait_log '^lumio: Error playing audio: '
    server_start
    tap_clip
    e2e_until 15 [ "$(playing_lines)" = 1 ] ||
        e2e_fail "the tap after the server started did not play the clip"
    e2e_until 15 lumio_sounds || e2e_fail "Lumio's clip does not play on the server that started late"
    ;;
restart)
    tap_clip
    e2e_until 15 [ "$(playing_lines)" = 1 ] || e2e_fail "the clip did not play"
    e2e_until 15 lumio_sounds || e2e_fail "the clip does not play on the server"
    server_kill
    server_start
    tap_clip
    e2e_until 15 [ "$(playing_lines)" = 2 ] ||
        e2e_fail "the tap after the server restarted did not play the clip from its start"
    e2e_until 15 lumio_sounds || e2e_fail "Lumio's clip does not play on the restarted server"
    ;;
*)
    e2e_fail "unknown case $case_name"
    ;;
esac
grep -E '^lumio: (Audio|Error)' "$E2E_STDERR" >"$E2E_DIR/sound-lines.txt"
# Only the lines clips always write: no word of servers or outputs of their own.
grep -vE '^lumio: (Audio (preloaded|playing|paused|resumed|finished): |Error playing audio: )' \
    "$E2E_DIR/sound-lines.txt" && e2e_fail "lines other than the clip lines were written"
e2e_alive || e2e_fail "lumio exited"
e2e_pass "the clip plays again on the next tap ($case_name)"
