#!/usr/bin/env bash
# A subject screen on the real binary: open it from the home page, search a word that both
# texts hold and one that neither does, leave with the back arrow, and read the statistics
# from the real clipboard. Usage: subject_statistics.sh LUMIO ASSETS
source "$(dirname "$0")/lib.sh"

e2e_init 95 "$1" "$2"
e2e_layout "$(dirname "$0")/../fixtures/subject-search"
e2e_start
e2e_wait_window

# The window opens at 1280x800. The home text's only link is its first line; the tool
# column stands in the middle: 3 + (1280 - 6 - 30) / 2 = 625 to 655.
COLUMN_X=640
SEARCH_Y=31
BACK_Y=81

# Something on the clipboard beforehand, put there before the screen's clipboard watch
# starts (a later new text would open the look-up menu over the screen).
e2e_set_clipboard "before"
home=$(e2e_shot home)
e2e_click 120 80
subject=$(e2e_wait_screen "$home" subject) || exit 1
# A subject screen reads its clips right after its first frame.
e2e_until 15 grep -qE '^lumio: (Audio preloaded|Error loading audio file): ' "$E2E_STDERR" ||
    e2e_fail "the subject screen did not read its clips after its first frame"

# Searches for $1 from the screen in $2 and prints the screenshot of what it shows then.
search() {
    local before=$2 field
    e2e_click "$COLUMN_X" "$SEARCH_Y"
    field=$(e2e_wait_change "$before" "field-$1") || exit 1
    # The field shows the last query selected: typing straight away replaces it.
    e2e_type "$1"
    e2e_key Return
    # The loading dialog stands for one second before the search runs.
    e2e_wait_screen "$field" "found-$1"
}
panel=$(search "Weather" "$subject") || exit 1
e2e_not_blank "$panel" || e2e_fail "blank screen after the search"
search "zebra" "$panel" >/dev/null

e2e_click "$COLUMN_X" "$BACK_Y"
e2e_wait_clipboard_change "before"

# Byte for byte, each entry ending in a line feed.
printf -- '- Weather:\n  \xe2\x86\x99\xef\xb8\x8fPph: 1}, 2}\n  \xe2\x86\x98\xef\xb8\x8fPph: 6}\n- zebra:\n  \xe2\x9d\x8c\n' \
    >"$E2E_DIR/expected.txt"
e2e_clipboard >"$E2E_DIR/actual.txt"
if ! cmp -s "$E2E_DIR/expected.txt" "$E2E_DIR/actual.txt"; then
    echo "expected:" >&2; cat "$E2E_DIR/expected.txt" >&2
    echo "actual:" >&2; cat "$E2E_DIR/actual.txt" >&2
    e2e_fail "the clipboard does not hold the statistics"
fi

back=$(e2e_shot back)
e2e_differ "$subject" "$back" || e2e_fail "the back arrow did not close the subject screen"
e2e_alive || e2e_fail "lumio exited"
e2e_pass "search statistics reached the clipboard and the home page shows again"
