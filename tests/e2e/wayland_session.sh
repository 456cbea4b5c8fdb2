#!/usr/bin/env bash
# Lumio as a native Wayland client, on a headless Weston of its own: the kiosk shell (the
# window fills the output at 0,0), the pixman renderer (so that the screenshooter has
# pixels), the debug protocol (the screenshooter needs it) and the test seat module (the
# headless backend has no input devices; see weston/test_seat.c), with its socket in a
# scratch XDG_RUNTIME_DIR, so that runs never meet. Checks what a user sees: the window
# with the desktop entry's app id and the title "Lumio", a click on the subject link opens
# the subject screen, text copied with wl-copy opens the look-up menu, its "Search" hands
# the exact address to the system opener (a stand-in xdg-open first on PATH), an owner that
# never sends its text is asked once and left alone, and after a search the back arrow
# puts the statistics on the clipboard (read with wl-paste).
# Usage: wayland_session.sh LUMIO ASSETS TEST_SEAT_MODULE
source "$(dirname "$0")/lib.sh"

for tool in weston weston-screenshooter wl-copy convert compare; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done
[ -f "$3" ] || e2e_fail "no test seat module at $3"
seat_module=$(realpath "$3")
e2e_scratch "$1" "$2"
e2e_layout "$(dirname "$0")/../fixtures/subject-search"

export XDG_RUNTIME_DIR=$E2E_DIR/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
export WAYLAND_DISPLAY=lumio-e2e
export QT_QPA_PLATFORM=wayland
seat=$E2E_DIR/seat
mkfifo "$seat"
weston_log=$E2E_DIR/weston.log
# "proto" logs every request, so the log shows what the window told the compositor.
LUMIO_TEST_SEAT_FIFO=$seat weston --backend=headless-backend.so --shell=kiosk-shell.so \
    --socket="$WAYLAND_DISPLAY" --use-pixman --width=1280 --height=800 --idle-time=0 \
    --debug --no-config --modules="$seat_module" --logger-scopes=log,proto --log="$weston_log" \
    >"$E2E_DIR/weston.out" 2>&1 &
E2E_PIDS+=($!)
e2e_until 20 grep -qs "test seat: reading" "$weston_log" ||
    { cat "$weston_log" >&2; e2e_fail "weston did not start with the test seat"; }

# Input goes through the compositor's seat, as from a real mouse and keyboard.
seat_do() {
    echo "$*" >"$seat"
}

shot_number=0
# A picture of the output, taken by the compositor.
wl_shot() {
    shot_number=$((shot_number + 1))
    local dir=$E2E_DIR/shot$shot_number
    mkdir "$dir"
    (cd "$dir" && weston-screenshooter >/dev/null 2>&1) || e2e_fail "the screenshot failed"
    local file
    file=$(ls "$dir"/*.png 2>/dev/null | head -n1)
    [ -n "$file" ] || e2e_fail "the screenshooter wrote no picture"
    mv "$file" "$E2E_DIR/$1.png"
    rmdir "$dir"
    echo "$E2E_DIR/$1.png"
}

# Succeeds when the output no longer looks like the picture BEFORE.
changed_from() {
    local now
    now=$(wl_shot "now") && e2e_differ "$1" "$now"
}

e2e_stand_in_opener
OPENED=$E2E_OPENED

e2e_start
toplevel_says() {
    grep -qF "xdg_toplevel@" "$weston_log" && grep -qF "$1" "$weston_log"
}
e2e_until 20 toplevel_says 'set_title("Lumio")' || e2e_fail "no Wayland window titled Lumio"
# The dock finds the window's icon and name through the desktop entry its app id names.
entry=$(basename "$(ls "$(dirname "$0")"/../../packaging/*.desktop)" .desktop)
toplevel_says "set_app_id(\"$entry\")" ||
    e2e_fail "the window's app id is not $entry: $(grep -o 'set_app_id([^)]*)' "$weston_log")"
grep -q "^Icon=$entry\$" "$(dirname "$0")/../../packaging/$entry.desktop" ||
    e2e_fail "the desktop entry's icon is not $entry"

# The first frame is up once the output is no longer one flat colour.
# A new picture at every try: the first ones may come before the window's first frame.
home_drawn() {
    e2e_not_blank "$(wl_shot home)"
}
e2e_until 20 home_drawn || e2e_fail "the window shows nothing"
home=$E2E_DIR/home.png

# The fixture's first line is one long link; after "3, 2, 1..." the subject screen opens
# and starts reading its clips after its first frame.
seat_do click 120 80
# The pointer's shape follows what it is over; out of the way, it changes no picture.
seat_do move 1279 799
e2e_until 20 grep -q "Audio preloaded: assets/a1.mp3" "$E2E_STDERR" ||
    e2e_fail "the subject screen did not open"
subject=$(wl_shot subject)
e2e_differ "$home" "$subject" || e2e_fail "the subject screen looks like the home page"

# wl-copy takes the keyboard focus for a moment to set the selection; Lumio gets it back
# with the new selection, and its watch sees the words within a second.
wl-copy --foreground $'deux\nmots' &
E2E_PIDS+=($!)
e2e_until 10 changed_from "$subject" || e2e_fail "no menu opened for the copied words"
menu=$(wl_shot menu)
# The menu pops up in the middle of the window, where it does on X11.
compare -metric AE -fuzz 10% "$subject" "$menu" -compose src -highlight-color white \
    -lowlight-color black "$E2E_DIR/menu-diff.png" 2>/dev/null
box=$(convert "$E2E_DIR/menu-diff.png" -trim -format '%X %Y %w %h' info: | tr -d '+')
read -r mx my mw mh <<<"$box"
awk -v x="$mx" -v y="$my" -v w="$mw" -v h="$mh" \
    'BEGIN { exit !(x >= 600 && x <= 680 && y >= 360 && y <= 440 && w > 100 && h > 80) }' ||
    e2e_fail "the menu is not at the middle of the window (changed area $box)"

# The menu holds the keyboard: Down selects its first entry, "Search"; Enter takes it.
seat_do key 108 28
e2e_until 10 test -s "$OPENED" || e2e_fail "nothing reached xdg-open"
expected="https://www.bing.com/search?q=deux%20mots"
actual=$(head -n1 "$OPENED")
[ "$actual" = "$expected" ] || e2e_fail "xdg-open got '$actual', expected '$expected'"
e2e_until 10 changed_from "$menu" || e2e_fail "the menu stayed open after the choice"

# How long the window's loop keeps the compositor waiting: the compositor pings the
# window for SECONDS (the test seat's "ping") and prints the longest wait for an answer
# in ms, then the number of answers. The loop that answers draws every frame.
pings_done() {
    [ "$(grep -c 'test seat: longest wait' "$weston_log")" -gt "$1" ]
}
last_wait() {
    grep 'test seat: longest wait' "$weston_log" | tail -n1 |
        sed -E 's/.*longest wait ([0-9]+) ms, ([0-9]+) answers.*/\1 \2/'
}
longest_wait() {
    local before
    before=$(grep -c 'test seat: longest wait' "$weston_log")
    seat_do ping "$1"
    e2e_until $(($1 + 20)) pings_done "$before" || e2e_fail "the compositor's pings never ended"
    last_wait
}
quiet=$(wl_shot quiet)
read -r held_calm answers_calm <<<"$(longest_wait 2)"
[ "$answers_calm" -gt 10 ] || e2e_fail "the window hardly answered the compositor ($answers_calm)"
# The bound is 100 ms, or twice the calm wait on a machine loaded enough to make that
# longer: a loop that waits for the owner waits a second or more.
bound=$((held_calm * 2 > 100 ? held_calm * 2 : 100))

# From here on the compositor serves Lumio's own data device, as compositors that serve
# every offer do (see the test seat); the reads above went through the toolkit's.
seat_do serve-newest-device
e2e_until 5 grep -q "test seat: the newest data device is served" "$weston_log" ||
    e2e_fail "the compositor could not serve the newest data device: $(tail -n3 "$weston_log")"

# An owner that never sends its text takes the clipboard (the test seat's offer): Lumio
# asks it once, opens nothing, leaves it alone while the watch goes on looking, keeps its
# window answering all along, and reads the next owner as ever.
pings_before=$(grep -c 'test seat: longest wait' "$weston_log")
seat_do silent-selection
seat_do ping 9
e2e_until 10 grep -q "test seat: asked for" "$weston_log" || e2e_fail "the silent owner was never asked"
# Nothing opens while the watch looks (the compositor keeps a copy of the clipboard, so it
# asks too): SECONDS of looks, then how often it was asked.
asked_after() {
    for _ in $(seq $(($1 * 10))); do
        ! changed_from "$quiet" || e2e_fail "something opened for an owner that sent nothing"
        sleep 0.1
    done
    grep -c "test seat: asked for" "$weston_log"
}
first=$(asked_after 4)
# Then it is left alone: three more looks of the watch ask it nothing.
later=$(asked_after 3)
[ "$later" = "$first" ] ||
    e2e_fail "the silent owner was asked again and again ($first, then $later times)"
e2e_until 20 pings_done "$pings_before" || e2e_fail "the compositor's pings never ended"
read -r held answers <<<"$(last_wait)"
echo "longest wait with the silent owner: $held ms ($answers answers; calm $held_calm ms, bound $bound ms)"
[ "$held" -le "$bound" ] ||
    e2e_fail "the window's loop was held for $held ms (bound $bound ms) by an owner that never answers"
[ "$answers" -gt 10 ] || e2e_fail "the window hardly answered the compositor ($answers answers)"
# Lumio asks for its menu (the compositor may dismiss a popup that no recent input event
# of the window stands behind, so the request is what counts here).
popups() {
    grep -c 'get_popup(' "$weston_log"
}
popups_before=$(popups)
wl-copy --foreground 'trois mots' &
E2E_PIDS+=($!)
more_popups() {
    [ "$(popups)" -gt "$popups_before" ]
}
e2e_until 10 more_popups || e2e_fail "no menu was asked for after the silent owner"
e2e_until 10 grep -q "test seat: silent selection replaced" "$weston_log" ||
    e2e_fail "the silent selection was never replaced"

# A search, then the back arrow: the statistics reach the clipboard. On Wayland a client
# may set the selection only for an input event the compositor gave it, here the click.
closed=$(wl_shot closed)
seat_do click 640 31
e2e_until 10 changed_from "$closed" || e2e_fail "no search dialog opened"
field=$(wl_shot field)
# "weather" and Enter, in Linux key codes; after "3, 2, 1..." on a dimmed window, the
# result panel, and then nothing moves.
seat_do key 17 18 30 20 35 18 19 28
least=$(awk -v m="$(e2e_mean "$closed")" 'BEGIN { print m * 0.9 }')
previous=$field
found() {
    local now
    now=$(wl_shot found)
    if e2e_differ "$closed" "$now" && e2e_alike "$previous" "$now" &&
        awk -v m="$(e2e_mean "$now")" -v l="$least" 'BEGIN { exit !(m >= l) }'; then
        return 0
    fi
    mv "$now" "$E2E_DIR/previous.png"
    previous=$E2E_DIR/previous.png
    return 1
}
e2e_until 15 found || e2e_fail "the search showed no result panel"
seat_do click 640 81
statistics_arrived() {
    [ "$(timeout 5 wl-paste --no-newline 2>/dev/null)" = "$1" ]
}
# Each entry ends in a line feed; the shell drops the last one of both sides.
expected=$(printf -- '- weather:\n  \xe2\x86\x99\xef\xb8\x8fPph: 1}, 2}\n  \xe2\x86\x98\xef\xb8\x8fPph: 6}\n')
e2e_until 15 statistics_arrived "$expected" ||
    e2e_fail "the clipboard holds '$(timeout 5 wl-paste --no-newline)', not the statistics"
e2e_alive || e2e_fail "lumio exited"
e2e_pass "on Wayland: the window, the subject link, the look-up menu, its Search and the statistics"
