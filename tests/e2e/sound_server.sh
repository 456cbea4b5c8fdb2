#!/usr/bin/env bash
# Sound that comes back: a clip tapped on the real binary while the desktop's sound server
# is missing, or dies and restarts under it, plays from its beginning on the next tap,
# as the server itself shows (Lumio's stream playing on it, not held). A server that is
# there but does not answer (stopped) holds no frame of the window: the tap fails after a
# while, and the next one once the server answers again plays the clip.
# Usage: sound_server.sh LUMIO ASSETS CASE, CASE "late" (the server starts after Lumio),
# "restart" (it is killed and started again while the clip plays), "stopped_before" (it is
# stopped before the first tap) or "stopped_between" (stopped after a first clip played).
# The window is timed as in clipboard_owner.sh, with the probe program named by E2E_PROBE.
source "$(dirname "$0")/lib.sh"

case_name=${E2E_SOUND_CASE:-${3:-}}
e2e_init 71 "$1" "$2"
for tool in pulseaudio pactl sox lame; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done
e2e_layout "$(dirname "$0")/../fixtures/e2e-sound"
# A clip of twenty seconds, so that it still plays whenever the server is killed; of three
# when it has to end by itself before the server stops.
seconds=20
[ "$case_name" = stopped_between ] && seconds=3
sox -n -r 22050 -c 1 -b 16 "$E2E_DIR/tone.wav" synth "$seconds" sine 440 vol 0.5 ||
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

# A stopped server keeps its socket: clients connect, and are never answered. It must go
# on before the clean-up, or the clean-up's signal would wait for it forever.
SERVER_STOPPED=""
server_stop() {
    kill -STOP "$SERVER_PID"
    SERVER_STOPPED=1
}
server_continue() {
    kill -CONT "$SERVER_PID"
    SERVER_STOPPED=""
}
trap '[ -n "$SERVER_STOPPED" ] && kill -CONT "$SERVER_PID"; e2e_cleanup' EXIT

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

# Prints the longest wait for the window's answer in ms over SECONDS, then the answers.
probe() {
    "$E2E_PROBE" "$E2E_WINDOW" "$1" || e2e_fail "the probe failed"
}
# Fails unless the window answered all along, never waiting past the bound.
check_held() {
    echo "longest wait $2: $1 ms (with nothing in the way $held_calm ms, bound $bound ms)"
    [ "$1" -le "$bound" ] ||
        e2e_fail "the window's loop was held for $1 ms (bound $bound ms) $2"
    [ "$3" -gt 10 ] || e2e_fail "the window hardly answered the probe ($3 answers)"
}
# The tap on a clip while the server does not answer: the window keeps answering, the tap
# fails after a while, and once the server goes on the next tap plays the clip.
tap_while_stopped() {
    local before
    before=$(playing_lines)
    server_stop
    tap_clip
    read -r held answers <<<"$(probe 4)"
    check_held "$held" "by a tap while the server was stopped" "$answers"
    e2e_wait_log '^lumio: Error playing audio: ' 20
    [ "$(playing_lines)" = "$before" ] || e2e_fail "a clip was reported playing on a stopped server"
    server_continue
    tap_clip
    e2e_until 15 [ "$(playing_lines)" = $((before + 1)) ] ||
        e2e_fail "the tap after the server went on did not play the clip"
    e2e_until 15 lumio_sounds || e2e_fail "Lumio's clip does not play on the server that went on"
}

case $case_name in
stopped_*)
    [ -x "${E2E_PROBE:-}" ] || e2e_fail "no probe program in E2E_PROBE (${E2E_PROBE:-unset})"
    server_start
    ;;
restart) server_start ;;
esac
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
stopped_*)
    read -r held_calm _ <<<"$(probe 3)"
    bound=$((held_calm * 2 > 100 ? held_calm * 2 : 100))
    ;;
esac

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
stopped_before)
    tap_while_stopped
    ;;
stopped_between)
    tap_clip
    e2e_until 15 [ "$(playing_lines)" = 1 ] || e2e_fail "the clip did not play"
    e2e_until 15 lumio_sounds || e2e_fail "the clip does not play on the server"
    e2e_wait_log '^lumio: Audio finished: assets/a1.mp3$' 20
    tap_while_stopped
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
