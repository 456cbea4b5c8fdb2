#!/usr/bin/env bash
# The look-up menu on the real binary: with a subject screen open, copying two words on
# the real clipboard (xclip) opens the menu; choosing "Search" hands the web-search
# address, the words joined by %20, to the system opener. A stand-in xdg-open first on
# PATH records it instead of starting a browser. Usage: lookup_menu.sh LUMIO ASSETS
source "$(dirname "$0")/lib.sh"

e2e_init 96 "$1" "$2"
e2e_layout "$(dirname "$0")/../fixtures/subject-search"

e2e_stand_in_opener
OPENED=$E2E_OPENED

# On the clipboard before the screen opens: taken as seen, it opens nothing.
e2e_set_clipboard "before"
e2e_open_subject 120 80
subject=$E2E_SUBJECT

e2e_set_clipboard $'deux\nmots'
# The watch looks once a second.
menu=$(e2e_wait_change "$subject" menu) || exit 1

# The menu holds the keyboard: the first entry is "Search".
e2e_key Down Return
for _ in $(seq 50); do
    [ -s "$OPENED" ] && break
    sleep 0.1
done
[ -s "$OPENED" ] || e2e_fail "nothing reached xdg-open"
expected="https://www.bing.com/search?q=deux%20mots"
actual=$(head -n1 "$OPENED")
[ "$actual" = "$expected" ] || e2e_fail "xdg-open got '$actual', expected '$expected'"

closed=$(e2e_wait_change "$menu" closed) || exit 1

# The same words again open nothing more: the screen holds for two looks of the watch.
e2e_set_clipboard $'deux  mots'
e2e_holds "$closed" 3 || e2e_fail "the same words opened the menu again"
e2e_alive || e2e_fail "lumio exited"
e2e_pass "copying opened the look-up menu and Search reached the system opener"
