# On a screen of $E2E_SCREEN, the window opens at the size that fits it, wholly on the
# screen, and the result notice along its bottom edge is on the screen too. Without a window
# manager (E2E_WM unset) the free area is the whole screen and the window is its client
# area; with E2E_WM=openbox the whole frame, title bar and borders, fits the free area.
source "$(dirname "$0")/lib.sh"
e2e_init 95 "$1" "$2"
e2e_layout "${LUMIO_E2E_FIXTURES:-$(dirname "$0")/../fixtures}/test-report"
case "${E2E_WM:-}" in
openbox) e2e_window_manager ;;
"") ;;
*) e2e_fail "no window manager called ${E2E_WM}" ;;
esac
e2e_start
e2e_wait_window

read -r screen_w screen_h < <(xdotool getdisplaygeometry)
# The frame lies on the free area, centred (to a pixel), as large as it allows on one side
# at least, around a client of the designed proportions (8:5, to a pixel).
frame_fits() {
    local fw fh fx fy aw ah ax ay cw ch
    IFS='x+' read -r fw fh fx fy < <(e2e_frame)
    IFS='x+' read -r aw ah ax ay < <(e2e_workarea)
    IFS='x+' read -r cw ch _ < <(e2e_client)
    fit_report="frame ${fw}x${fh}+${fx}+${fy}, client ${cw}x${ch}, free area ${aw}x${ah}+${ax}+${ay}"
    ((fx >= ax && fy >= ay && fx + fw <= ax + aw && fy + fh <= ay + ah)) || return 1
    (((fx - ax) * 2 - (aw - fw) <= 1 && (aw - fw) - (fx - ax) * 2 <= 1)) || return 1
    (((fy - ay) * 2 - (ah - fh) <= 1 && (ah - fh) - (fy - ay) * 2 <= 1)) || return 1
    ((fw == aw || fh == ah || (cw == 1280 && ch == 800))) || return 1
    ((cw * 5 - ch * 8 <= 8 && ch * 8 - cw * 5 <= 8))
}
if [ -n "${E2E_WM:-}" ]; then
    # The window manager tells the frame once the window is mapped; the fit follows.
    e2e_until 10 frame_fits || e2e_fail "under ${E2E_WM} on ${screen_w}x${screen_h}: ${fit_report}"
    got=$(e2e_client)
else
    case "${screen_w}x${screen_h}" in
    1366x768) expected=1228x768+69+0 ;; # as high as the screen, 8:5, centred
    800x600) expected=800x560+0+20 ;;   # the minimum, centred
    1280x800) expected=1280x800+0+0 ;;
    *) e2e_fail "no expected geometry for a ${screen_w}x${screen_h} screen" ;;
    esac
    got=$(e2e_client)
    [ "$got" = "$expected" ] || e2e_fail "window at $got on ${screen_w}x${screen_h}, expected $expected"
fi
IFS='x+' read -r win_w win_h win_x win_y <<<"$got"
((win_x >= 0 && win_y >= 0 && win_x + win_w <= screen_w && win_y + win_h <= screen_h)) ||
    e2e_fail "the window at $got leaves the ${screen_w}x${screen_h} screen"

# The pixels of one row of the screen, from x0 to x1, as lines "X #RRGGBB".
row() { # y x0 x1
    convert "$shot" -crop "$(($3 - $2))x1+$2+$1" +repage txt:- |
        sed -n 's/^\([0-9]*\),0: .*\(#[0-9A-F]\{6\}\).*/\1 \2/p'
}
sand_row() { # the x range of the tool column's sand on the row 8 px below the window top
    shot=$(e2e_shot column)
    row $((win_y + 8)) "$win_x" $((win_x + win_w)) | awk '$2 == "#F0DCA0" { print $1 }' |
        sed -n '1p;$p' | paste -sd' '
}
column_found() {
    read -r sand_left sand_right < <(sand_row)
    [ -n "${sand_right:-}" ] && ((sand_right - sand_left > 20))
}

# The home text's only link is its first line; it opens the test screen.
e2e_click 90 80
e2e_until 10 column_found || e2e_fail "the test screen did not open"
e2e_shot test-screen >/dev/null # to look at, with E2E_KEEP=1
# Its column: the search button, the back arrow 50 px below it.
e2e_click $(((sand_left + sand_right) / 2)) 81

notice_bottom() { # the notice's dark surface fills the window's bottom row
    shot=$(e2e_shot notice)
    local dark
    dark=$(row $((win_y + win_h - 1)) "$win_x" $((win_x + win_w)) | awk '$2 == "#323232"' | wc -l)
    ((dark > win_w * 9 / 10))
}
e2e_until 10 notice_bottom || e2e_fail "no result notice along the bottom of the window"
# The notice's height: its surface, counted up from the bottom along the left edge.
band=$(convert "$shot" -crop "1x${win_h}+$((win_x + 2))+${win_y}" +repage txt:- |
    awk '/#323232/ { n++; next } { n = 0 } END { print n }')
((band >= 40 && band < win_h / 2)) || e2e_fail "the notice is $band px high"
# Its text is drawn inside it: white pixels inside the band.
white=$(convert "$shot" -crop "${win_w}x${band}+${win_x}+$((win_y + win_h - band))" +repage \
    -colorspace Gray -threshold 80% -format '%[fx:mean*w*h]' info:)
awk -v n="$white" 'BEGIN { exit !(n > 50) }' || e2e_fail "the notice shows no text"
e2e_alive || e2e_fail "lumio exited"
e2e_pass "the window fits ${screen_w}x${screen_h}${E2E_WM:+ under $E2E_WM} at $got, the notice ($band px) inside it"
