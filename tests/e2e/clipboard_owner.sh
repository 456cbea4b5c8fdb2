#!/usr/bin/env bash
# Another program owns the clipboard and does not answer as it should (MODE: "silent",
# "targets-only" or "stalled-incr", see x11/clipboard_owner.c). Lumio opens the subject all
# the same, keeps its window's event loop answering while its watch asks that owner, asks
# such an owner once and then leaves it alone, and reads the next owner as ever: text
# copied with xclip opens the look-up menu.
#
# How the window is timed: the probe (x11/ui_latency_probe.c) pings the window from
# another client and takes the longest wait for its answer; the loop that answers is the
# one that draws every frame. The bound is 100 ms, or twice the longest wait the same run
# measures on the home page with no owner in the way, when the machine is loaded enough to
# make that one longer: a held loop waits for the owner for seconds, far past either.
# Usage: clipboard_owner.sh LUMIO ASSETS MODE OWNER_PROGRAM PROBE_PROGRAM
source "$(dirname "$0")/lib.sh"

mode=$3
owner_program=$4
probe_program=$5
[ -x "$owner_program" ] || e2e_fail "no owner program at $owner_program"
[ -x "$probe_program" ] || e2e_fail "no probe program at $probe_program"
e2e_init 97 "$1" "$2"
e2e_layout "$(dirname "$0")/../fixtures/subject-search"
e2e_stand_in_opener

silent_line='the program that owns the clipboard did not answer'

# Starts an owner whose output goes to $E2E_DIR/NAME.out, and waits until it holds the
# clipboard.
start_owner() {
    "$owner_program" "$mode" >"$E2E_DIR/$1.out" 2>&1 &
    E2E_PIDS+=($!)
    e2e_until 10 grep -q '^owner ready$' "$E2E_DIR/$1.out" ||
        e2e_fail "the $mode owner did not take the clipboard: $(cat "$E2E_DIR/$1.out")"
}

requests_to() {
    grep -c '^request ' "$E2E_DIR/$1.out"
}

# Prints the longest wait for the window's answer in ms over SECONDS, then the answers.
probe() {
    "$probe_program" "$E2E_WINDOW" "$1" || e2e_fail "the probe failed"
}

# The longest wait with nothing in the way: the home page, no watch, no owner.
e2e_start
e2e_wait_window
home=$(e2e_shot home)
read -r held_calm answers_calm <<<"$(probe 3)"
bound=$((held_calm * 2 > 100 ? held_calm * 2 : 100))
# Fails unless the window answered all along, never waiting past the bound.
check_held() {
    echo "longest wait $2: $1 ms (with nothing in the way $held_calm ms, bound $bound ms)"
    [ "$1" -le "$bound" ] ||
        e2e_fail "the window's loop was held for $1 ms (bound $bound ms) by a $mode owner $2"
    [ "$3" -gt 10 ] || e2e_fail "the window hardly answered the probe ($3 answers)"
}

# An owner that does not answer is there before the subject opens.
start_owner first
e2e_click 120 80
e2e_wait_screen "$home" subject >/dev/null || exit 1
e2e_wait_log '^lumio: (Audio preloaded|Error loading audio file): '
subject=$(e2e_shot subject)
read -r held answers <<<"$(probe 5)"
check_held "$held" "as the subject opened" "$answers"
e2e_wait_log "^lumio: Initial clipboard check error: $silent_line\$"
[ "$(requests_to first)" = 1 ] ||
    e2e_fail "the first owner was asked $(requests_to first) times: $(cat "$E2E_DIR/first.out")"

# A program that answers takes the clipboard: its text opens the menu.
e2e_set_clipboard $'deux\nmots'
menu=$(e2e_wait_change "$subject" menu) || exit 1
e2e_key Escape
e2e_wait_change "$menu" closed >/dev/null || exit 1

# An owner that does not answer takes the clipboard while the watch runs.
start_owner second
read -r held answers <<<"$(probe 6)"
check_held "$held" "while the watch ran" "$answers"
e2e_wait_log "^lumio: Error checking clipboard: $silent_line\$"
[ "$(requests_to second)" = 1 ] ||
    e2e_fail "the second owner was asked $(requests_to second) times: $(cat "$E2E_DIR/second.out")"
[ "$(grep -c "$silent_line" "$E2E_STDERR")" = 2 ] ||
    e2e_fail "an owner left alone was reported again: $(grep "$silent_line" "$E2E_STDERR")"
e2e_alive || e2e_fail "lumio exited"
e2e_pass "a $mode clipboard owner held no frame and was asked once; the next owner was read"
