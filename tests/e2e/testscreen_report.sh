#!/usr/bin/env bash
# The test screen on the real binary: open it from the home page, answer two questions in
# a row and miss one through the search dialog, leave with the back arrow, and read the report
# from the real clipboard. Usage: testscreen_report.sh LUMIO ASSETS
source "$(dirname "$0")/lib.sh"

e2e_init 99 "$1" "$2"
e2e_layout "$(dirname "$0")/../fixtures/test-report"
e2e_start
e2e_wait_window

# The window opens at 1280x800. The home text's only link is its first line; the test
# screen's column stands after five sevenths of the width beside it.
SEARCH_X=903
SEARCH_Y=31
BACK_Y=81

home=$(e2e_shot home)
e2e_click 90 80
screen=$(e2e_wait_screen "$home" test-screen) || exit 1

# Answers $1 from the screen in $2 and prints the screenshot of what it shows then.
answer() {
    local before=$2 field
    e2e_click "$SEARCH_X" "$SEARCH_Y"
    field=$(e2e_wait_change "$before" "field-$1") || exit 1
    # The field shows the last query selected: typing straight away replaces it.
    e2e_type "$1"
    e2e_key Return
    # The loading dialog stands for one second before the search runs.
    e2e_wait_screen "$field" "answered-$1"
}
# Two answers in a row, then a miss.
shown=$(answer "Paris" "$screen") || exit 1
shown=$(answer "rome" "$shown") || exit 1
answer "zebra" "$shown" >/dev/null

e2e_set_clipboard "something copied before"
e2e_click "$SEARCH_X" "$BACK_Y"
e2e_wait_clipboard_change "something copied before"

got=$E2E_DIR/report.txt
e2e_clipboard >"$got"
# Both answers were given, so the line after "MISSING TEXT:" is empty; one search missed.
expected=$E2E_DIR/expected.txt
{
    printf 'EXPECTED RESULTS:\n- Paris\n- Rome\n'
    for n in $(seq 3 100); do printf -- '- \n'; done
    printf '\nYOUR TEXT:\n- Paris\n- rome\n\nMISSING TEXT:\n\n\xe2\x9d\x8c\xe2\x9d\x8c\xe2\x9d\x8c=1\n'
    printf '\nYOUR RESULT:\n100/100\n\nDate & Time:\nSTAMP\n'
} >"$expected"

[ "$(tail -c1 "$got" | od -An -c | tr -d ' ')" = '\n' ] || e2e_fail "the report does not end in a line feed"
stamp=$(tail -n1 "$got")
[[ $stamp =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] ||
    e2e_fail "the last line is not a time stamp: '$stamp'"
sed '$s/.*/STAMP/' "$got" | diff -u "$expected" - >"$E2E_DIR/diff.txt" ||
    e2e_fail "the report differs from the expected one: $(cat "$E2E_DIR/diff.txt")"

e2e_not_blank "$(e2e_shot after)" || e2e_fail "the home screen is blank after leaving"
e2e_alive || e2e_fail "lumio exited after the test"
e2e_pass "the test report reached the clipboard"
