# Lumio through the real accessibility bridge: Qt's AT-SPI bridge on a private D-Bus
# session and accessibility bus, read from another process by atspi_reader.py the way a
# screen reader reads it. Usage: accessibility_bridge.sh LUMIO ASSETS
source "$(dirname "$0")/lib.sh"

# The screen reader's side needs Debian's Python with its GObject bindings, whatever
# python3 comes first on PATH.
READER_PYTHON=/usr/bin/python3

e2e_init 97 "$1" "$2"
command -v "$READER_PYTHON" >/dev/null || e2e_fail "$READER_PYTHON is not installed"
"$READER_PYTHON" -c 'import pyatspi' 2>/dev/null || e2e_fail "python3-pyatspi is not installed"
e2e_layout "${LUMIO_E2E_FIXTURES:-$(dirname "$0")/../fixtures}/e2e-accessibility"

e2e_accessibility_buses
e2e_start
e2e_wait_window
# No window manager runs here: give the window the keyboard as a desktop would.
xdotool windowfocus --sync "$E2E_WINDOW"

"$READER_PYTHON" "$(dirname "$0")/atspi_reader.py" || e2e_fail "the screen reader's reading failed"
e2e_alive || e2e_fail "lumio exited"
e2e_pass "Lumio reads through AT-SPI"
