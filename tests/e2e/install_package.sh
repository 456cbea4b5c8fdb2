#!/usr/bin/env bash
# The Debian package: built by CPack from this build, unpacked into a scratch root with
# dpkg -x, its desktop entry and metainfo valid, and the installed executable started on a
# private display, finding its assets in ../share/lumio/assets and showing the home page.
# Usage: install_package.sh LUMIO ASSETS BUILD_DIR
source "$(dirname "$0")/lib.sh"

build=$3
e2e_init 89 "$1" "$2"
for tool in cpack dpkg-deb desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
done

cpack --config "$build/CPackConfig.cmake" -B "$E2E_DIR/pkg" >"$E2E_DIR/cpack.log" 2>&1 ||
    { cat "$E2E_DIR/cpack.log"; e2e_fail "cpack failed"; }
deb=$(ls "$E2E_DIR"/pkg/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || e2e_fail "no package was made"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libmpg123-0 libpulse0 qt6-qpa-plugins qt6-wayland \
    fonts-dejavu-core; do
    grep -q "$dep" <<<"$depends" || e2e_fail "the package does not depend on $dep ($depends)"
done

root=$E2E_DIR/root
dpkg -x "$deb" "$root"
for f in usr/bin/lumio usr/share/lumio/assets/md/main.md usr/share/lumio/assets/a240.mp3 \
         usr/share/lumio/assets/div/bgr.png usr/share/lumio/assets/fonts/Twemoji.ttf \
         usr/share/applications/io.github.lumio.Lumio.desktop \
         usr/share/metainfo/io.github.lumio.Lumio.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/io.github.lumio.Lumio.png; do
    [ -e "$root/$f" ] || e2e_fail "the package lacks $f"
done
# The sound output is a module beside the executable's library folder, loaded after the
# first frame: a package without it would start and stay silent.
module=$(find "$root/usr" -path '*/lumio/liblumio-audio.so' -print -quit)
[ -n "$module" ] || e2e_fail "the package lacks the sound module liblumio-audio.so"
desktop-file-validate "$root/usr/share/applications/io.github.lumio.Lumio.desktop" ||
    e2e_fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.lumio.Lumio.metainfo.xml" \
    >"$E2E_DIR/appstream.log" 2>&1 || { cat "$E2E_DIR/appstream.log"; e2e_fail "the metainfo is not valid"; }

# The installed executable, started where it lies.
ln -s "$root/usr/bin" "$E2E_DIR/app"
e2e_start
e2e_wait_window
# X11 docks match a window to its desktop entry by its class.
class=$(xprop -id "$E2E_WINDOW" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
grep -qx "StartupWMClass=$class" "$root/usr/share/applications/io.github.lumio.Lumio.desktop" ||
    e2e_fail "the desktop entry does not name the window's class $class"
home=$(e2e_shot home)
e2e_not_blank "$home" || e2e_fail "the installed Lumio shows a blank window"
grep -q "Failed to preload" "$E2E_STDERR" && e2e_fail "the installed Lumio did not find its texts"
e2e_until 10 grep -q liblumio-audio.so "/proc/$E2E_PID/maps" ||
    { cat "$E2E_STDERR"; e2e_fail "the installed Lumio did not load its sound module"; }
grep -q "Audio module could not be loaded" "$E2E_STDERR" &&
    e2e_fail "the installed Lumio could not load its sound module"
e2e_alive || e2e_fail "the installed Lumio exited"
e2e_pass "the package installs and its Lumio starts on the home page, its sound module loaded"
