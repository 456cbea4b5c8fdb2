# Lumio heard through the real screen reader: Orca on a private display, session bus and
# accessibility bus, its speech through speech-dispatcher into nothing, every utterance in
# its debug file. The learner's keys go in through xdotool; the checks read what Orca said.
# Usage: screen_reader.sh LUMIO ASSETS
source "$(dirname "$0")/lib.sh"

e2e_init 96 "$1" "$2"
for tool in orca speech-dispatcher pulseaudio; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/setup)"
done
e2e_layout "${LUMIO_E2E_FIXTURES:-$(dirname "$0")/../fixtures}/e2e-screen-reader"

# Everyone's files stay in the scratch folder: settings, sockets, the runtime folder.
export HOME=$E2E_DIR/home XDG_RUNTIME_DIR=$E2E_DIR/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

e2e_accessibility_buses

# Clips play into a null sink of a sound server of the test's own.
export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse PULSE_STATE_PATH=$XDG_RUNTIME_DIR/pulse
export PULSE_SERVER=unix:$PULSE_RUNTIME_PATH/native
pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no -n \
    --load=module-null-sink --load=module-native-protocol-unix >"$E2E_DIR/pulse.log" 2>&1 &
E2E_PIDS+=($!)
e2e_until 10 test -S "$PULSE_RUNTIME_PATH/native" || e2e_fail "pulseaudio did not start"

# Speech goes to ALSA's null device: synthesised whole, heard nowhere, at no pace.
speechd_conf=$E2E_DIR/speechd
mkdir -p "$speechd_conf/modules"
cat >"$speechd_conf/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$speechd_conf/modules/"
export SPEECHD_ADDRESS=unix_socket:$XDG_RUNTIME_DIR/speechd.sock
speech-dispatcher -s -t 0 -c unix_socket -S "$XDG_RUNTIME_DIR/speechd.sock" \
    -C "$speechd_conf" -P "$E2E_DIR/speechd.pid" -L "$E2E_DIR" >"$E2E_DIR/speechd.log" 2>&1 &
E2E_PIDS+=($!)
e2e_until 10 test -S "$XDG_RUNTIME_DIR/speechd.sock" || e2e_fail "speech-dispatcher did not start"

e2e_start
e2e_wait_window
xdotool windowfocus --sync "$E2E_WINDOW"

# Orca writes its debug file through a buffer of its own; written to a terminal it goes
# out line by line, so Orca runs on one (script(1)) whose transcript is the file read here.
# It is started through orca_alone.py, on Debian's Python that has its modules.
HEARD=$E2E_DIR/orca.log
script -qfe -c "/usr/bin/python3 '$(dirname "$0")/orca_alone.py' '$HOME/orca' /dev/stdout" \
    "$HEARD" >/dev/null 2>&1 </dev/null &
ORCA_TERMINAL=$!
E2E_PIDS+=("$ORCA_TERMINAL")
# Orca is the terminal's child: stopped first, by its pid, so that it is not left behind
# the terminal, and while the display and buses are still there.
stop_orca() {
    local orca
    orca=$(pgrep -P "$ORCA_TERMINAL" 2>/dev/null) || return 0
    kill $orca 2>/dev/null
    e2e_until 10 bash -c "! kill -0 $orca 2>/dev/null" || kill -9 $orca 2>/dev/null
}
trap 'stop_orca; e2e_cleanup' EXIT
e2e_until 30 grep -q "SPEECH OUTPUT: 'Screen reader on" "$HEARD" 2>/dev/null ||
    e2e_fail "orca did not start: $(tail -5 "$HEARD" 2>/dev/null)"

# What Orca said since the mark, one utterance a line.
# Every utterance Orca handed to speech-dispatcher (a Say All too), one a line, as text:
# the speech markup dropped, a line end inside it joined up.
said_all() {
    perl -0777 -ne 'while (/SPEECH DISPATCHER: Speaking \x27(.*?)\x27 *\r?\n/sg) {
        (my $u = $1) =~ s/<[^>]*>//g; $u =~ s/\s*\r?\n\s*/ /g; $u =~ s/^\s+|\s+$//g;
        $u =~ s/&lt;/</g; $u =~ s/&gt;/>/g; $u =~ s/&quot;/"/g; $u =~ s/&apos;/\x27/g;
        $u =~ s/&amp;/&/g; print "$u\n" }' "$HEARD"
}
said_since() { said_all | sed -n "$(($1 + 1)),\$p"; }
mark() { said_all | wc -l; }
said_matches() { said_since "$1" | grep -qE -- "$2"; }
# Something other than the echo of a key Orca hears.
said_more() { said_since "$1" | grep -qvE "^(tab|return|space|dash|plus)$"; }
# Waits until Orca has said something matching REGEX since MARK.
heard() { e2e_until "${3:-10}" said_matches "$1" "$2"; }
expect() {
    local since=$1 regex=$2 what=$3
    heard "$since" "$regex" || e2e_fail "Orca did not say $what (/$regex/); it said:
$(said_since "$since")"
    echo "ok: Orca said $what"
}
# Orca handles keys one at a time, and one pressed while it is busy can be lost: each
# key waits until Orca's log has stopped growing.
log_size() { stat -c %s "$HEARD"; }
idle_check() {
    local now
    now=$(log_size)
    [ "$now" = "$IDLE_LAST" ] && return 0
    IDLE_LAST=$now
    return 1
}
wait_idle() { IDLE_LAST=""; e2e_until 10 idle_check || true; }
press() { wait_idle; xdotool key --clearmodifiers "$@"; }
# Presses Tab until Orca says REGEX (at most COUNT times, default 12). On a busy machine
# Orca can let a Tab go by unspoken; the next press goes on from wherever it was.
tab_to() {
    local i m
    for i in $(seq "${3:-12}"); do
        m=$(mark)
        press Tab
        e2e_until 15 said_more "$m" || continue
        wait_idle
        # The object last named with its role is where the keyboard is now.
        said_since "$m" | grep -E " (link|push button|read only text)\.?$" | tail -1 |
            grep -qE -- "$1" && { echo "ok: Tab reached $2"; return 0; }
    done
    e2e_fail "Tab never reached $2 (/$1/)"
}

# Orca reads the window it came up in, from the home text that has the keyboard.
expect 0 "^Welcome to Lumio\.?$" "the home text's whole first line"

# 1. Opening a lesson says where the learner is.
tab_to "^Meeting people" "the link Meeting people"
m=$(mark); press Return
expect "$m" "Lesson 1: Meeting people" "the lesson's title on opening it" 
expect "$m" "^Left text read only text" "that the keyboard is on the left text"

# 2. The lesson line by line in flat review. It starts just below the window: the learner
# holds the Left key until it has come up (flat review reads what is on the screen).
ref=$(e2e_shot lesson-below)
for i in $(seq 45); do press Left; done
e2e_wait_change "$ref" lesson-up 20 >/dev/null || e2e_fail "the Left key did not scroll the lesson"
wait_idle
m=$(mark); press KP_Subtract
expect "$m" "^Entering flat review" "that flat review begins"
m=$(mark); press KP_Page_Up
expect "$m" "^1\} Say hello when you meet someone new\.?$" "the next line, its link by its words"
m=$(mark); press KP_Up
expect "$m" "^1\} Say hello when you meet someone new\.?$" "the current line again"
m=$(mark); press KP_Home
expect "$m" "^Lesson 1: Meeting people\.?$" "the lesson's whole first line"
m=$(mark); press KP_Right
expect "$m" "^1: ?$" "the line's next word"
m=$(mark); press KP_Page_Up; press KP_Page_Up
expect "$m" "^hello, sound( link)?$" "the link of that line"
m=$(mark); press KP_Page_Up
expect "$m" "^2\} A wave of the hand: a friendly wave says hello too\.?$" \
    "a picture by its alternative text"
m=$(mark); press KP_Page_Up
expect "$m" "^Hello, my name is Ana\.?$" "a code block by its code"
m=$(mark); press KP_Page_Up; press KP_Page_Up
expect "$m" "^Word.Meaning$" "a table row on one line"
m=$(mark); press KP_Subtract
expect "$m" "^Leaving flat review" "that flat review ends"

# 3. A clip: its link says what it is; playing, pausing and resuming are heard.
tab_to "^hello, sound link" "the sound link hello"
for change in Playing Paused Resumed; do
    m=$(mark); press Return
    expect "$m" "(^|notification )$change\.?$" "\"$change\" for the clip"
done

# 4. A search: the result panel is spoken, the keyboard is back on the magnifier.
tab_to "^Search push button" "the magnifier"
m=$(mark); press Return
expect "$m" "Search term" "the search field"
wait_idle; xdotool type --delay 30 hello
# Each letter typed reaches Orca as the field's own change, at its place in the text.
typed="text-changed:insert for [text | Search term] in [application | lumio] (4, 1, o)"
e2e_until 10 grep -aqF "$typed" "$HEARD" || e2e_fail "Orca did not hear the field's text change as it was typed"
echo "ok: Orca heard the typing in the field"
m=$(mark); press Return
expect "$m" "Pph: 1\}" "the result panel's text"
expect "$m" "^Search push button" "the magnifier taking the keyboard back"
# Opened again, the field reads its last term whole.
m=$(mark); press Return
expect "$m" "^Search term text" "the field by its name"
expect "$m" "^hello selected\\.?$" "the field's last term whole, selected"
press Escape
expect "$m" "^Search push button" "the magnifier once the field is closed"

# Back home, then the tests.
tab_to "^Back push button" "the back arrow"
m=$(mark); press Return
expect "$m" "^notification Statistics copied to Clipboard" "the statistics notice"
# The library search on the home page: its results are spoken too.
tab_to "^Search the library push button" "the library's magnifier"
m=$(mark); press Return
expect "$m" "Search term" "the library's search field"
wait_idle; xdotool type --delay 30 wave
m=$(mark); press Return
expect "$m" "^notification Search results" "the library's result panel"
expect "$m" "~Sub-1_L" "the library's result, the lesson that has the word"
tab_to "^The tests link" "the link to the tests" 
m=$(mark); press Return
expect "$m" "^Test text read only text" "the test screen's left text"

# 5. The test buttons say what they show, and what they showed.
tab_to "^Test 1 answer sheet push button" "the TR1 button" 50
m=$(mark); press Return
expect "$m" "^notification Answer sheet: Test 1\.?$" "the answer sheet's title once shown"
tab_to "^Test 1 questions push button" "the TL1 button" 50
m=$(mark); press Return
expect "$m" "^notification Test 1: Meeting people\.?$" "the questions' title once shown"

# The answer sheet read whole: its key is not heard.
tab_to "^Answer text read only text" "the answer sheet" 50
KEY_WORDS="hello|hallo|morning"
say_all_ends() { grep -a -c "DEFAULT: textLines complete" "$HEARD"; }
say_all_done() { [ "$(say_all_ends)" -gt "$1" ] || said_since "$2" | grep -qiwE "$KEY_WORDS"; }
ended=$(say_all_ends)
m=$(mark); press KP_Add
e2e_until 20 say_all_done "$ended" "$m" || e2e_fail "the Say All did not end"
key_heard=$(said_since "$m" | grep -iwE "$KEY_WORDS" || true)
[ -z "$key_heard" ] || e2e_fail "Say All read the answer key: $key_heard"
echo "ok: Say All read no key word"
expect "$m" "^Answer sheet: Test 1$" "the answer sheet's first line in a Say All"
expect "$m" "Type each answer in the search box" "the answer sheet's text in a Say All"

# An answer found is confirmed.
tab_to "^Search push button" "the magnifier" 50
press Return
e2e_until 10 said_matches "$m" "Search term" || true
wait_idle; xdotool type --delay 30 morning
m=$(mark); press Return
expect "$m" "^notification Answer found: morning\.?$" "the answer found"

# 6. Leaving: the back arrow says it copies the report; the score, and the report there.
m=$(mark)
tab_to "^Back push button" "the back arrow" 50
expect "$m" "^Copy the test report to the clipboard and go back" "what the back arrow does"
m=$(mark); press Return
expect "$m" "YOUR RESULT: [0-9]+/100" "the score"
e2e_until 10 bash -c 'xclip -selection clipboard -o 2>/dev/null | grep -q "/100"' ||
    e2e_fail "the report is not on the clipboard"
echo "ok: the report is on the clipboard"

e2e_alive || e2e_fail "lumio exited"
e2e_pass "a blind learner studies a lesson and takes a test with Orca"
