# A click on a subject link of the home page: "3, 2, 1..." on a dimmed window for a
# second, then the subject screen.
source "$(dirname "$0")/lib.sh"
e2e_init 93 "$1" "$2"
e2e_layout "${LUMIO_E2E_FIXTURES:-$(dirname "$0")/../fixtures}/e2e-home"
e2e_start
e2e_wait_window
home=$(e2e_shot home)
e2e_not_blank "$home" || e2e_fail "the home page is blank"
# The fixture's first line, 50 px below the top plus the 16 px inset, is one long link.
before=$(e2e_mean "$home")
dimmed_now() {
    local during
    during=$(e2e_mean "$(e2e_shot dimmed)")
    awk -v a="$before" -v b="$during" 'BEGIN { exit !(b < a * 0.75) }'
}
e2e_click 300 84
e2e_until 10 dimmed_now || e2e_fail "the window was not dimmed by the loading dialog"
# Bright again and changed: the dialog has closed over the subject screen.
subject=$(e2e_wait_screen "$home" subject) || exit 1
e2e_alive || e2e_fail "lumio exited"
e2e_pass "the subject link showed the countdown, then the subject screen"
