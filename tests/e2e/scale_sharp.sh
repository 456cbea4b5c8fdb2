#!/usr/bin/env bash
# Lumio at 100 %, 200 % and 150 % (QT_SCALE_FACTOR on a screen 1, 2 and 1.5 times
# 1280 x 800): every screen (the home page, the test screen, the result notice, a subject
# with both texts, its search result panel, the look-up menu) must lay out at the same logical places, so
# that each picture, scaled down to 1280 x 800, matches the one at 100 %; and known-sharp
# edges (an icon's stroke, a table's rule, an emoji's outline) must be as steep as the
# screen's pixels allow, as they are when drawn at the device size and never when a
# smaller picture is scaled up. Usage: scale_sharp.sh LUMIO ASSETS
source "$(dirname "$0")/lib.sh"

for tool in Xvfb xdotool xclip import convert compare; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done
e2e_scratch "$1" "$2"
e2e_layout "$(dirname "$0")/../fixtures/scale"

# Device pixels of a logical length at the current scale.
px() {
    awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'
}

at() {
    e2e_click "$(px "$1")" "$(px "$2")"
}

# The texts start below the window: twenty wheel steps down on each pane.
scroll_panes() {
    local x
    for x in 300 1000; do
        xdotool mousemove --window "$E2E_WINDOW" "$(px "$x")" "$(px 400)" click --repeat 20 --delay 20 5
    done
}

# Succeeds when two pictures taken one after the other are the same: nothing moves.
still() {
    local a b
    a=$(e2e_shot "still-a-$scale.ppm") && b=$(e2e_shot "still-b-$scale.ppm") &&
        [ "$(compare -metric AE "$a" "$b" null: 2>&1)" = "0" ]
}

changed_from() {
    e2e_differ "$1" "$(e2e_shot "now-$scale.ppm")"
}

# Waits until the screen has changed from BEFORE and then come to rest, and keeps it as NAME.
settle() {
    local before=$1 name=$2
    e2e_until 10 changed_from "$before" || e2e_fail "$name: nothing happened"
    e2e_until 10 still || e2e_fail "$name: the screen does not come to rest"
    mv "$E2E_DIR/still-b-$scale.ppm" "$E2E_DIR/$name-$scale.ppm"
    echo "$E2E_DIR/$name-$scale.ppm"
}

preloaded() { # N: the Nth screen has read all its clips, after its first frame
    [ "$(grep -c "Audio preloaded: assets/a240.mp3" "$E2E_STDERR")" -ge "$1" ]
}

# A click on a link at X Y of the home page opens the Nth reading screen of the walk; its
# texts start below the window, so both are scrolled into view. Keeps the screen as NAME.
open_reader() { # X Y N BEFORE NAME
    at "$1" "$2"
    e2e_until 20 preloaded "$3" || e2e_fail "$5: the screen did not open at $scale"
    scroll_panes
    settle "$4" "$5"
}

# One walk through the screens at one scale; leaves NAME-SCALE.ppm for each screen.
walk() {
    scale=$1
    e2e_display "$(px 1280)x$(px 800)x24" || e2e_fail "Xvfb did not start at $scale"
    e2e_set_clipboard " "
    QT_SCALE_FACTOR=$scale e2e_start
    e2e_wait_window
    e2e_until 10 still || e2e_fail "the home page does not come to rest"
    local home=$E2E_DIR/home-$scale.ppm
    mv "$E2E_DIR/still-b-$scale.ppm" "$home"

    # The fixture's second line opens the test screen.
    # A step that fails inside $(...) ends only that subshell: each one ends the walk too.
    local test
    test=$(open_reader 60 120 1 "$home" test) || exit 1

    # Its back arrow (the column stands right of the wider test text): the result notice
    # stays for fifteen minutes, on the home page and on the screens opened after it.
    at 902 80
    local notice
    notice=$(settle "$test" notice) || exit 1

    # The first line opens subject 3.
    local subject
    subject=$(open_reader 120 84 2 "$notice" subject) || exit 1

    # The magnifier of the tool column, a word, Enter: the result panel and highlights.
    # The word is typed once the dialog has come to rest, so that no key reaches the screen
    # before the field has the keyboard, and the result is kept once it has replaced the dialog.
    at 640 30
    local dialog
    dialog=$(settle "$subject" dialog) || exit 1
    e2e_type "bank"
    e2e_key Return
    local search
    search=$(settle "$dialog" search) || exit 1

    e2e_set_clipboard "bridge"
    settle "$search" menu >/dev/null || exit 1
}

# The number of 8 x 8 blocks of the window (in logical pixels) whose brightness differs by
# more than 6 %: text drawn at another size changes single pixels, a column, panel or
# text moved by even 2 pixels a few hundred blocks.
moved_blocks() {
    local a=$E2E_DIR/blocks-a.png b=$E2E_DIR/blocks-b.png
    convert "$1" -filter Box -resize 160x100! -colorspace Gray "$a"
    convert "$2" -filter Box -resize 160x100! -colorspace Gray "$b"
    compare -metric AE -fuzz 6% "$a" "$b" null: 2>&1
}

# The steepest step between neighbouring pixels on a line of the picture, against the
# whole rise from the lightest to the darkest pixel on it (1.0: an edge one pixel wide).
steepness() { # PNG X Y W H (device pixels; W or H is 1)
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -depth 8 txt:- |
        awk -F'[(,)]' 'NR > 1 {
            v = $3 + 0
            if (n++ > 0) { d = v - last; if (d < 0) d = -d; if (d > step) step = d }
            if (n == 1 || v < lo) lo = v
            if (n == 1 || v > hi) hi = v
            last = v
        } END { printf "%.2f", (hi > lo) ? step / (hi - lo) : 0 }'
}

sharp() { # NAME PNG X Y W H (logical pixels)
    local s
    s=$(steepness "$2" "$(px "$3")" "$(px "$4")" "$(px "$5")" "$(px "$6")")
    # Drawn at the device size these reach 0.8 to 1.0; the 100 % picture scaled up
    # reaches 0.35 to 0.65 on the same lines.
    awk -v s="$s" 'BEGIN { exit !(s >= 0.75) }' ||
        e2e_fail "$1 is blurred at $scale: its steepest step is $s of its rise"
    echo "sharp at $scale: $1 ($s)"
}

# The three walks run side by side, each with its own display, Lumio and log.
walk_apart() {
    (
        E2E_PIDS=()
        E2E_KEEP=1
        trap e2e_cleanup EXIT
        E2E_STDERR=$E2E_DIR/stderr-$1.txt
        walk "$1"
    ) >"$E2E_DIR/walk-$1.log" 2>&1
}
walks=()
for factor in 1 2 1.5; do
    walk_apart "$factor" &
    walks+=($!)
done
E2E_PIDS+=("${walks[@]}")
for i in 0 1 2; do
    wait "${walks[$i]}" || { cat "$E2E_DIR"/walk-*.log >&2; e2e_fail "a walk failed"; }
done

for factor in 2 1.5; do
    scale=$factor
    for screen in home test notice subject search menu; do
        moved=$(moved_blocks "$E2E_DIR/$screen-1.ppm" "$E2E_DIR/$screen-$factor.ppm")
        echo "layout at $factor: $screen, $moved of 16000 blocks differ"
        [ "${moved%% *}" -le 80 ] ||
            e2e_fail "the $screen screen at $factor does not lay out as at 1 ($moved blocks moved)"
    done
    home=$E2E_DIR/home-$factor.ppm
    sharp "the toolbar magnifier's stroke" "$home" 12 24 30 1
    # A rule 1 pixel wide at 100 % falls across two pixels at 150 % even when sharp.
    [ "$factor" = 2 ] && sharp "the table's rule" "$home" 300 175 1 20
    sharp "the balloon emoji's edge" "$home" 446 305 14 1
    sharp "the tool column's magnifier" "$E2E_DIR/subject-$factor.ppm" 626 30 30 1
done
e2e_pass "every screen lays out at 200 % and 150 % as at 100 %, and its edges are sharp"
