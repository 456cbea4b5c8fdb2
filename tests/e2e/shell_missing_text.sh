# With one course text missing, start-up stops: status 1, the preload message, no window.
source "$(dirname "$0")/lib.sh"
e2e_init 92 "$1" "$2"
e2e_layout
rm "$E2E_DIR/app/assets/md/Sub7_R.md"
e2e_start
mapped=no
for i in $(seq 100); do
    e2e_window_is_mapped && mapped=yes
    e2e_alive || break
    sleep 0.05
done
e2e_wait_exit 20
[ "$mapped" = no ] || e2e_fail "a window was shown"
[ "$E2E_STATUS" = 1 ] || e2e_fail "exit status $E2E_STATUS, expected 1"
grep -q "Failed to preload content: .*assets/md/Sub7_R.md" "$E2E_STDERR" ||
    e2e_fail "the preload message is missing from stderr"
e2e_pass "start-up stops with status 1 and the preload message"
