# Lumio through the real accessibility bridge: Qt's AT-SPI bridge on a private D-Bus
# session and accessibility bus, read from another process by atspi_reader.py the way a
# screen reader reads it. Usage: accessibility_bridge.sh LUMIO ASSETS
source "$(dirname "$0")/lib.sh"

# The screen reader's side needs Debian's Python with its GObject bindings, whatever
# python3 comes first on PATH.
READER_PYTHON=/usr/bin/python3
BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher

e2e_init 97 "$1" "$2"
for tool in dbus-daemon "$BUS_LAUNCHER" "$READER_PYTHON"; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/setup)"
done
"$READER_PYTHON" -c 'import pyatspi' 2>/dev/null || e2e_fail "python3-pyatspi is not installed"
e2e_layout "${LUMIO_E2E_FIXTURES:-$(dirname "$0")/../fixtures}/e2e-accessibility"

# A session bus of the test's own: it prints its address once it takes clients.
fifo=$E2E_DIR/bus-address
mkfifo "$fifo"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$fifo" \
    >"$E2E_DIR/dbus.log" 2>&1 &
E2E_PIDS+=($!)
read -r -t 20 address <"$fifo" || e2e_fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$address
# The accessibility bus beside it, as a desktop session starts it; it also names itself on
# the X display, where the bridge and the reader look for it first.
"$BUS_LAUNCHER" --launch-immediately --a11y=1 >"$E2E_DIR/a11y-bus.log" 2>&1 &
E2E_PIDS+=($!)

# Qt's bridge talks to the bus even though no desktop setting asks for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start
e2e_wait_window
# No window manager runs here: give the window the keyboard as a desktop would.
xdotool windowfocus --sync "$E2E_WINDOW"

"$READER_PYTHON" "$(dirname "$0")/atspi_reader.py" || e2e_fail "the screen reader's reading failed"
e2e_alive || e2e_fail "lumio exited"
e2e_pass "Lumio reads through AT-SPI"
