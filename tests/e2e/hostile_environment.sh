#!/usr/bin/env bash
# The real binary where a learner's machine is short of something: no display, few file
# descriptors, a small address space, no text font. Lumio never hangs and never aborts: it
# starts and opens a subject, or exits 1 with one plain line that says what is missing.
# Usage: hostile_environment.sh LUMIO ASSETS, with E2E_HOSTILE_CASE one of no_display,
# dead_display, descriptors_hard, descriptors_soft, little_memory, no_font.
source "$(dirname "$0")/lib.sh"

case_name=${E2E_HOSTILE_CASE:-}

# Starts app/lumio with the limits of the `ulimit` arguments given.
start_limited() {
    (cd "$E2E_DIR/app" && ulimit "$@" && exec ./lumio) >"$E2E_STDOUT" 2>"$E2E_STDERR" &
    E2E_PID=$!
    E2E_PIDS+=("$E2E_PID")
}

# Lumio refused to start with exit status 1 and one line matching REGEX, and no core.
refused_with() {
    e2e_wait_exit 30
    [ "$E2E_STATUS" = 1 ] || e2e_fail "exit status $E2E_STATUS, not 1"
    [ "$(grep -cv '^QStandardPaths: ' "$E2E_STDERR")" = 1 ] ||
        e2e_fail "not one line on stderr: $(cat "$E2E_STDERR")"
    grep -qE "$1" "$E2E_STDERR" || e2e_fail "the line does not say '$1'"
    [ ! -s "$E2E_STDOUT" ] || e2e_fail "something on stdout: $(cat "$E2E_STDOUT")"
}

# The home page stands and a subject opens from it; Lumio still runs afterwards.
opens_subject() {
    e2e_wait_window 60
    local home
    home=$(e2e_shot home)
    e2e_click 120 80
    e2e_wait_screen "$home" subject 60 >/dev/null || exit 1
    e2e_wait_log '^lumio: Audio preloaded: assets/a240.mp3$' 60
    e2e_alive || e2e_fail "lumio exited after opening the subject"
}

case $case_name in
no_display)
    e2e_scratch "$1" "$2"
    e2e_layout
    (cd "$E2E_DIR/app" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./lumio) \
        >"$E2E_STDOUT" 2>"$E2E_STDERR" &
    E2E_PID=$!
    E2E_PIDS+=("$E2E_PID")
    refused_with '^lumio: no display was found'
    ;;
dead_display)
    # DISPLAY names a display whose server is not there (any more).
    e2e_init 78 "$1" "$2"
    e2e_layout
    kill "${E2E_PIDS[0]}"
    wait "${E2E_PIDS[0]}" 2>/dev/null
    e2e_start
    e2e_wait_exit 30
    [ "$E2E_STATUS" = 1 ] || e2e_fail "exit status $E2E_STATUS, not 1"
    [ "$(tail -n1 "$E2E_STDERR")" = "lumio: the display could not be opened (DISPLAY=$DISPLAY, WAYLAND_DISPLAY=)" ] ||
        e2e_fail "the last line does not say that the display could not be opened"
    ! grep -q Reinstalling "$E2E_STDERR" || e2e_fail "the toolkit's advice to reinstall was printed"
    ;;
descriptors_hard)
    e2e_init 74 "$1" "$2"
    e2e_layout
    start_limited -n 12
    refused_with '^lumio: too few open files are allowed \(12,'
    ;;
descriptors_soft)
    # Only the soft limit is low: Lumio raises it to the hard one and runs.
    e2e_init 75 "$1" "$2"
    e2e_layout "$(dirname "$0")/../fixtures/subject-search"
    start_limited -S -n 12
    opens_subject
    ;;
little_memory)
    # With a session bus, whose connection is opened on a thread of its own.
    e2e_init 76 "$1" "$2"
    e2e_layout "$(dirname "$0")/../fixtures/subject-search"
    command -v dbus-daemon >/dev/null || e2e_fail "dbus-daemon is not installed"
    dbus-daemon --session --nofork --print-address=3 3>"$E2E_DIR/bus-address" \
        >"$E2E_DIR/dbus.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_until 10 test -s "$E2E_DIR/bus-address" || e2e_fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_DIR/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
    start_limited -v $((120 * 1024))
    e2e_wait_window 60
    e2e_alive || e2e_fail "lumio exited"
    ;;
no_font)
    e2e_init 77 "$1" "$2"
    e2e_layout
    mkdir -p "$E2E_DIR/fontconfig"
    cat >"$E2E_DIR/fontconfig/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$E2E_DIR/fontconfig/cache</cachedir></fontconfig>
CONF
    FONTCONFIG_FILE=$E2E_DIR/fontconfig/fonts.conf e2e_start
    e2e_wait_window
    e2e_wait_log '^lumio: Error loading text font: '
    e2e_alive || e2e_fail "lumio exited"
    ;;
*)
    e2e_fail "unknown case '$case_name'"
    ;;
esac
e2e_pass "$case_name: Lumio neither hangs nor aborts"
