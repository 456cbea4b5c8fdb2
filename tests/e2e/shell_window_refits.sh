# When the screen's free area changes under the window (xrandr takes a 1280x800 screen down
# to 640x480, then back), the window fits it again by the rule it opened with: on 640x480 its
# frame is the whole screen and its minimum size lets it be, back on 1280x800 it stands as it
# opened. E2E_WM=openbox runs it under a window manager, whose frame counts.
source "$(dirname "$0")/lib.sh"
E2E_SCREEN=1280x800x24
e2e_init 96 "$1" "$2"
e2e_layout
command -v xrandr >/dev/null || e2e_fail "xrandr is not installed"
case "${E2E_WM:-}" in
openbox) e2e_window_manager ;;
"") ;;
*) e2e_fail "no window manager called ${E2E_WM}" ;;
esac
# Xvfb's one output offers only the mode it started with; the small one is added.
output=$(xrandr | awk '$2 == "connected" { print $1; exit }')
[ -n "$output" ] || e2e_fail "xrandr names no output: $(xrandr 2>&1)"
xrandr --newmode 640x480 25.18 640 656 752 800 480 490 492 525 &&
    xrandr --addmode "$output" 640x480 || e2e_fail "Xvfb took no 640x480 mode"
e2e_start
e2e_wait_window

frame_is() { [ "$(e2e_frame)" = "$1" ]; }
# The frame lies on the free area and fills it on one side at least.
frame_fills() {
    local fw fh fx fy aw ah ax ay
    IFS='x+' read -r fw fh fx fy < <(e2e_frame)
    IFS='x+' read -r aw ah ax ay < <(e2e_workarea)
    ((fx >= ax && fy >= ay && fx + fw <= ax + aw && fy + fh <= ay + ah && (fw == aw || fh == ah)))
}
e2e_until 10 frame_fills || e2e_fail "opened at $(e2e_frame) on $(e2e_workarea)"
opened=$(e2e_frame)

xrandr --output "$output" --mode 640x480 --fb 640x480 || e2e_fail "xrandr could not shrink the screen"
e2e_until 10 frame_is 640x480+0+0 ||
    e2e_fail "on 640x480 the frame stays at $(e2e_frame) (opened at $opened, free area $(e2e_workarea))"
# The window manager is told a minimum that the frame leaves room for.
read -r min_w min_h < <(xprop -id "$E2E_WINDOW" WM_NORMAL_HINTS |
    sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p')
IFS='x+' read -r client_w client_h _ < <(e2e_client)
[ -n "${min_w:-}" ] && ((min_w <= client_w && min_h <= client_h)) ||
    e2e_fail "on 640x480 the minimum is ${min_w:-none}x${min_h:-none}, the client ${client_w}x${client_h}"
e2e_shot small >/dev/null # to look at, with E2E_KEEP=1

xrandr --fb 1280x800 --output "$output" --mode 1280x800 || e2e_fail "xrandr could not restore the screen"
e2e_until 10 frame_is "$opened" || e2e_fail "back on 1280x800 the frame is $(e2e_frame), opened at $opened"
e2e_alive || e2e_fail "lumio exited"
e2e_pass "the window fits the screen${E2E_WM:+ under $E2E_WM} again as it goes to 640x480 and back"
