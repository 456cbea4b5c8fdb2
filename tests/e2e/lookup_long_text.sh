#!/usr/bin/env bash
# A mebibyte copied on the real binary: choosing "Search" hands the system opener an
# address cut to fit one argument (128 KiB, its NUL included), the debug log says to how
# many characters in one line, and no debug line passes 2,000 characters.
# Usage: lookup_long_text.sh LUMIO ASSETS
source "$(dirname "$0")/lib.sh"

e2e_init 94 "$1" "$2"
e2e_layout "$(dirname "$0")/../fixtures/subject-search"
e2e_stand_in_opener
OPENED=$E2E_OPENED

e2e_open_subject 120 80
subject=$E2E_SUBJECT

# "mot " 262,144 times: its plain form encodes "mot%20", six bytes a word.
yes mot | head -n 262144 | tr '\n' ' ' | xclip -selection clipboard -i
menu=$(e2e_wait_change "$subject" menu) || exit 1
e2e_key Down Return
e2e_until 20 test -s "$OPENED" || e2e_fail "nothing reached xdg-open"

address=$(head -n1 "$OPENED")
# 30 bytes of head leave 131041 for the text: 21840 words, then one more "m".
[ "${#address}" -eq 131071 ] || e2e_fail "xdg-open got ${#address} bytes, not 131071"
[[ $address == https://www.bing.com/search?q=mot%20mot%20* ]] ||
    e2e_fail "xdg-open got '${address:0:80}…'"
[[ $address == *%20mot%20m ]] || e2e_fail "the address ends in '${address: -20}'"
[ "$(grep -c '^lumio: Copied text cut to fit the address: 87361 characters$' "$E2E_STDERR")" -eq 1 ] ||
    e2e_fail "the debug log does not say once that the text was cut to 87361 characters"
# 2,000 characters and "lumio: " before them; the ellipsis takes three bytes.
LC_ALL=C awk 'length($0) > 2009 { exit 1 }' "$E2E_STDERR" ||
    e2e_fail "a debug line passes 2,000 characters"
e2e_alive || e2e_fail "lumio exited"
e2e_pass "a mebibyte copied opened a 131071-byte search address"
