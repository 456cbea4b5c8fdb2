# The real binary shows a window titled "Lumio" whose picture is not blank.
source "$(dirname "$0")/lib.sh"
e2e_init 91 "$1" "$2"
e2e_layout
e2e_start
e2e_wait_window
shot=$(e2e_shot window)
e2e_not_blank "$shot" || e2e_fail "the window's screenshot is blank"
e2e_alive || e2e_fail "lumio exited"
e2e_pass "a window titled Lumio shows the home page"
