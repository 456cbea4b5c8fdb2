# Shared harness for Lumio's end-to-end scripts: the real binary on a private X display.
#
# Source it from a script that ctest runs as
#   bash script.sh <path of the built lumio> <built asset folder>
# and call, in this order:
#
#   e2e_init DISPLAY_NUMBER LUMIO ASSETS
#       Makes a scratch folder ($E2E_DIR, removed on exit), starts Xvfb on a free display
#       (the server picks it; DISPLAY_NUMBER is only a name for the logs) with a screen of
#       $E2E_SCREEN (default 1280x800x24) and exports DISPLAY. Everything started here is stopped by its
#       pid when the script exits, whatever the outcome.
#   e2e_display SCREEN
#       Starts one more Xvfb, with a screen of SCREEN (1280x800x24), on a free display and
#       exports DISPLAY (e2e_init calls it), for a script that compares runs on screens
#       of different sizes.
#   e2e_window_manager
#       Starts openbox on the display and waits until it manages the screen, for a script
#       that runs Lumio the way a desktop does: framed, placed and resized by a window manager.
#   e2e_frame
#       Prints the frame of the Lumio window as WIDTHxHEIGHT+X+Y: its client area (xwininfo)
#       grown by the frame the window manager reports (_NET_FRAME_EXTENTS, none without one).
#   e2e_client
#       Prints the client area of the Lumio window alone as WIDTHxHEIGHT+X+Y (xwininfo).
#   e2e_workarea
#       Prints the screen's free area as WIDTHxHEIGHT+X+Y (_NET_WORKAREA, else the screen).
#   e2e_scratch LUMIO ASSETS
#       Only the scratch folder and the clean-up, for a script that starts a display server
#       of another kind itself (e2e_init calls it).
#   e2e_layout [FIXTURE_DIR...]
#       Lays out $E2E_DIR/app: a copy of the binary as app/lumio (its sound module where it
#       looks for it, in the library folder beside) and the built asset folder as app/assets, then copies each fixture folder over app/assets (so a fixture holds
#       only the files it changes, e.g. md/main.md). Edit app/assets afterwards to remove
#       or damage files.
#   e2e_start
#       Starts app/lumio in the background with stderr in $E2E_STDERR and stdout in
#       $E2E_STDOUT; its pid is $E2E_PID.
#   e2e_wait_window [SECONDS]
#       Waits until a window titled "Lumio" is mapped and its first frame is on the screen
#       (not one flat colour), default 20 s, and sets $E2E_WINDOW; fails when the
#       application exits first or the time runs out.
#   e2e_wait_exit [SECONDS]
#       Waits for the application to exit and sets $E2E_STATUS to its exit status.
#   e2e_window_is_mapped
#       Succeeds when a window titled "Lumio" is mapped right now.
#   e2e_click X Y            left click at window coordinates
#   e2e_key KEY...           key presses (xdotool names: Return, Escape, ctrl+c, …)
#   e2e_type TEXT            types text into the focused widget
#   e2e_clipboard            prints the CLIPBOARD selection (xclip)
#   e2e_set_clipboard TEXT   puts TEXT on the CLIPBOARD selection
#   e2e_stand_in_opener      puts first on PATH a stand-in xdg-open that, instead of starting
#                            a browser, adds each address it is given to $E2E_OPENED
#   e2e_shot NAME            screenshot of the whole display to $E2E_DIR/NAME.png (or to
#                            NAME itself when it has an extension); prints the path
#   e2e_not_blank PNG        succeeds when the image is not one flat colour
#   e2e_mean PNG             prints the image's mean brightness (0 to 1)
#   e2e_differ A B           succeeds when two screenshots differ noticeably
#   e2e_until SECONDS CMD... runs CMD every tenth of a second until it succeeds; fails
#                            (status 1) when SECONDS pass first
#   e2e_wait_log REGEX [SECONDS]
#       Waits until the application's stderr has a line matching REGEX (default 15 s).
#   e2e_wait_change REF NAME [SECONDS]
#       Takes screenshots until one differs noticeably from REF and the screen then holds
#       still (two shots in a row alike); keeps it as NAME.png and prints its path.
#   e2e_wait_screen REF NAME [SECONDS]
#       The same, and the screen is as bright as REF again: what a route or a search shows
#       once the dimming loading dialog has closed.
#   e2e_open_subject X Y
#       Starts app/lumio, clicks the subject link of the home text at X Y and waits until
#       the subject screen stands and has begun reading its clips; sets $E2E_SUBJECT to
#       its screenshot.
#   e2e_wait_clipboard_change TEXT [SECONDS]
#       Waits until the CLIPBOARD holds something other than TEXT.
#   e2e_holds REF SECONDS    the screen stays as REF for SECONDS: the observation an absence
#                            needs ("nothing opens"); fails at the first noticeable change
#   e2e_accessibility_buses  starts a D-Bus session bus and an accessibility bus of the
#                            script's own (exports DBUS_SESSION_BUS_ADDRESS) and turns Qt's
#                            AT-SPI bridge on, as a desktop session with a screen reader does
#   e2e_fail MESSAGE         prints MESSAGE and the application's stderr, then exits 1
#   e2e_pass MESSAGE         prints MESSAGE and exits 0
#
# Needs Xvfb, xdotool, xclip and ImageMagick (import, convert, compare). Xvfb picks a free
# display number itself, so any number of scripts (and checkouts) can run at the same time.

set -u

E2E_PIDS=()
E2E_DIR=""
E2E_PID=""
E2E_STATUS=""
E2E_WINDOW=""

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${E2E_PIDS[@]}"; do
        wait "$pid" 2>/dev/null
    done
    [ -n "$E2E_DIR" ] && [ -z "${E2E_KEEP:-}" ] && rm -rf "$E2E_DIR"
}

e2e_fail() {
    echo "FAIL: $*" >&2
    if [ -n "${E2E_STDERR:-}" ] && [ -s "$E2E_STDERR" ]; then
        echo "--- application stderr:" >&2
        cat "$E2E_STDERR" >&2
    fi
    exit 1
}

e2e_pass() {
    # Every walk runs Lumio whole: a sound module that could not be loaded fails it.
    if [ -n "${E2E_STDERR:-}" ] && grep -q 'Audio module could not be loaded' "$E2E_STDERR" 2>/dev/null; then
        e2e_fail "the sound module did not load: $(grep -m1 'Audio module' "$E2E_STDERR")"
    fi
    echo "PASS: $*"
    exit 0
}

e2e_scratch() {
    E2E_LUMIO=$1
    E2E_ASSETS=$2
    [ -x "$E2E_LUMIO" ] || e2e_fail "no executable at $E2E_LUMIO"
    [ -d "$E2E_ASSETS" ] || e2e_fail "no asset folder at $E2E_ASSETS"
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/lumio-e2e.XXXXXX")
    E2E_STDERR=$E2E_DIR/stderr.txt
    E2E_STDOUT=$E2E_DIR/stdout.txt
    trap e2e_cleanup EXIT
}

e2e_init() {
    local number=$1
    for tool in Xvfb xdotool xclip import convert; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
    done
    e2e_scratch "$2" "$3"
    e2e_display "${E2E_SCREEN:-1280x800x24}" || e2e_fail "Xvfb did not start (display for $number)"
}

e2e_display() {
    # Xvfb writes the display number it took to the descriptor once it accepts clients.
    local fifo
    fifo=$(mktemp -u "$E2E_DIR/displayfd.XXXXXX")
    mkfifo "$fifo"
    # -noreset: the server would reset whenever its last client leaves (the readiness
    # check below, a helper that names itself on the display) and refuse whoever comes next.
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$fifo" >>"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    local taken=""
    read -r -t 30 taken <"$fifo" || true
    rm -f "$fifo"
    [ -n "$taken" ] || return 1
    export DISPLAY=":$taken"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    local i
    for i in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    e2e_fail "Xvfb did not answer on :$taken"
}

e2e_window_manager() {
    command -v openbox >/dev/null || e2e_fail "openbox is not installed"
    openbox --sm-disable >>"$E2E_DIR/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_until 20 e2e_wm_is_running || e2e_fail "openbox did not take the screen"
}

e2e_wm_is_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

e2e_client() {
    local info
    info=$(xwininfo -id "$E2E_WINDOW" 2>/dev/null) || return 1
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
         /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
         END { print w "x" h "+" x "+" y }' <<<"$info"
}

e2e_frame() {
    local x y w h left=0 right=0 top=0 bottom=0 extents
    IFS='x+' read -r w h x y < <(e2e_client) || return 1
    extents=$(xprop -id "$E2E_WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p')
    [ -n "$extents" ] && IFS=', ' read -r left right top bottom <<<"$extents"
    echo "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))"
}

e2e_workarea() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.* = //p')
    if [ -n "$area" ]; then
        local x y w h
        IFS=', ' read -r x y w h _ <<<"$area"
        echo "${w}x${h}+${x}+${y}"
    else
        echo "$(xdotool getdisplaygeometry | tr ' ' x)+0+0"
    fi
}

e2e_layout() {
    mkdir -p "$E2E_DIR/app"
    cp "$E2E_LUMIO" "$E2E_DIR/app/lumio"
    # The sound output, a module the binary loads from its library folder beside its own.
    local built module
    built=$(dirname "$E2E_LUMIO")/..
    module=$(cd "$built" && find . -maxdepth 4 -path '*/lumio/liblumio-audio.so' -print -quit)
    [ -n "$module" ] || e2e_fail "no sound module beside $E2E_LUMIO"
    mkdir -p "$E2E_DIR/$(dirname "$module")"
    cp "$built/$module" "$E2E_DIR/$module"
    cp -r "$E2E_ASSETS" "$E2E_DIR/app/assets"
    local fixture
    for fixture in "$@"; do
        cp -r "$fixture"/. "$E2E_DIR/app/assets/"
    done
}

e2e_start() {
    (cd "$E2E_DIR/app" && exec ./lumio) >"$E2E_STDOUT" 2>"$E2E_STDERR" &
    E2E_PID=$!
    E2E_PIDS+=("$E2E_PID")
}

e2e_until() {
    local seconds=$1 i
    shift
    for i in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

e2e_stand_in_opener() {
    mkdir -p "$E2E_DIR/bin"
    E2E_OPENED=$E2E_DIR/opened.txt
    cat >"$E2E_DIR/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$1" >>"$E2E_OPENED"
STANDIN
    chmod +x "$E2E_DIR/bin/xdg-open"
    export PATH="$E2E_DIR/bin:$PATH"
}

e2e_alive() {
    kill -0 "$E2E_PID" 2>/dev/null
}

e2e_window_is_mapped() {
    xdotool search --onlyvisible --name '^Lumio$' >/dev/null 2>&1
}

e2e_wait_window() {
    local seconds=${1:-20} i
    for i in $(seq $((seconds * 10))); do
        E2E_WINDOW=$(xdotool search --onlyvisible --name '^Lumio$' 2>/dev/null | head -n1)
        if [ -n "$E2E_WINDOW" ] && e2e_not_blank "$(e2e_shot "first-frame-${DISPLAY#:}")"; then
            return 0
        fi
        e2e_alive || e2e_fail "lumio exited before showing its window"
        sleep 0.1
    done
    e2e_fail "no window titled Lumio within $seconds s"
}

e2e_wait_exit() {
    local seconds=${1:-20} i
    for i in $(seq $((seconds * 10))); do
        if ! e2e_alive; then
            wait "$E2E_PID"
            E2E_STATUS=$?
            return 0
        fi
        sleep 0.1
    done
    e2e_fail "lumio still running after $seconds s"
}

e2e_click() {
    xdotool mousemove --window "$E2E_WINDOW" "$1" "$2" click 1
}

e2e_key() {
    xdotool key --clearmodifiers "$@"
}

e2e_type() {
    xdotool type --delay 30 -- "$1"
}

e2e_clipboard() {
    xclip -selection clipboard -o 2>/dev/null
}

e2e_set_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard -i
}

e2e_shot() {
    # A name with an extension picks the format: a .ppm is written many times faster.
    local file=$E2E_DIR/$1
    [[ $1 == *.* ]] || file=$file.png
    # Bounded: on a busy machine a capture can stall; a stalled one fails like any other.
    timeout 30 import -window root "$file" 2>/dev/null || e2e_fail "screenshot failed"
    echo "$file"
}

e2e_not_blank() {
    local deviation
    deviation=$(convert "$1" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v d="$deviation" 'BEGIN { exit !(d > 0.01) }'
}

e2e_mean() {
    convert "$1" -colorspace Gray -format '%[fx:mean]' info:
}

e2e_differ() {
    local changed
    # The share of pixels that differ by more than a little.
    changed=$(compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1)
    awk -v c="${changed%% *}" 'BEGIN { exit !(c > 400) }'
}

# Both screenshots alike, pixel for pixel.
e2e_alike() {
    local changed
    changed=$(compare -metric AE "$1" "$2" null: 2>&1)
    [ "${changed%% *}" = 0 ]
}

e2e_wait_log() {
    local regex=$1 seconds=${2:-15}
    e2e_until "$seconds" grep -qE "$regex" "$E2E_STDERR" ||
        e2e_fail "no line matching '$regex' within $seconds s"
}

# e2e_wait_change and e2e_wait_screen: BRIGHT is 1 when the screen must also be as bright
# as REF again.
e2e_wait_settled() {
    local ref=$1 name=$2 seconds=$3 bright=$4 previous="" shot i n=0
    local least
    least=$(awk -v m="$(e2e_mean "$ref")" 'BEGIN { print m * 0.75 }')
    for i in $(seq $((seconds * 5))); do
        n=$((n + 1))
        shot=$(e2e_shot "$name-$n")
        if e2e_differ "$ref" "$shot" &&
            { [ "$bright" = 0 ] || awk -v m="$(e2e_mean "$shot")" -v l="$least" 'BEGIN { exit !(m >= l) }'; }; then
            if [ -n "$previous" ] && e2e_alike "$previous" "$shot"; then
                mv "$shot" "$E2E_DIR/$name.png"
                echo "$E2E_DIR/$name.png"
                return 0
            fi
            previous=$shot
        else
            previous=""
        fi
        e2e_alive || e2e_fail "lumio exited while waiting for $name"
        sleep 0.1
    done
    e2e_fail "the screen did not change from $(basename "$ref") and settle as $name within $seconds s"
}

e2e_wait_change() {
    e2e_wait_settled "$1" "$2" "${3:-15}" 0
}

e2e_wait_screen() {
    e2e_wait_settled "$1" "$2" "${3:-15}" 1
}

e2e_open_subject() {
    e2e_start
    e2e_wait_window
    local home
    home=$(e2e_shot home)
    e2e_click "$1" "$2"
    E2E_SUBJECT=$(e2e_wait_screen "$home" subject) || exit 1
    # The clip reading after the first frame is the last thing the opening starts.
    e2e_wait_log '^lumio: (Audio preloaded|Error loading audio file): '
    ! grep -q 'Audio module could not be loaded' "$E2E_STDERR" ||
        e2e_fail "the sound module did not load: $(grep -m1 'Audio module' "$E2E_STDERR")"
}

e2e_wait_clipboard_change() {
    local before=$1 seconds=${2:-15}
    e2e_until "$seconds" e2e_clipboard_is_not "$before" ||
        e2e_fail "the clipboard still held '$before' after $seconds s"
}

e2e_clipboard_is_not() {
    [ "$(e2e_clipboard)" != "$1" ]
}

e2e_holds() {
    local ref=$1 seconds=$2 i shot
    for i in $(seq $((seconds * 5))); do
        shot=$(e2e_shot holds)
        e2e_differ "$ref" "$shot" && return 1
        sleep 0.2
    done
    return 0
}

e2e_accessibility_buses() {
    local launcher=/usr/libexec/at-spi-bus-launcher tool
    for tool in dbus-daemon "$launcher"; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/setup)"
    done
    # A session bus of the test's own: it prints its address once it takes clients.
    local fifo=$E2E_DIR/bus-address address=""
    mkfifo "$fifo"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$fifo" \
        >"$E2E_DIR/dbus.log" 2>&1 &
    E2E_PIDS+=($!)
    read -r -t 20 address <"$fifo" || e2e_fail "the session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS=$address
    # The accessibility bus beside it, as a desktop session starts it; it also names
    # itself on the X display, where the bridge and the readers look for it first.
    "$launcher" --launch-immediately --a11y=1 >"$E2E_DIR/a11y-bus.log" 2>&1 &
    E2E_PIDS+=($!)
    # Qt's bridge talks to the bus even though no desktop setting asks for it.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
