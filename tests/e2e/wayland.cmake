# Lumio on a headless Weston of its own, as a Wayland client (wayland_session.sh). The
# headless backend has no input devices; the test seat module gives it a pointer and a
# keyboard that the script drives.
enable_language(C)
pkg_check_modules(WESTON REQUIRED IMPORTED_TARGET libweston-10 libweston-desktop-10 wayland-server)
add_library(lumio_test_seat MODULE weston/test_seat.c)
target_link_libraries(lumio_test_seat PRIVATE PkgConfig::WESTON)
# Weston, not Lumio, loads it: no sanitizer runtime may be asked of the compositor.
set_target_properties(lumio_test_seat PROPERTIES PREFIX "" OUTPUT_NAME lumio-test-seat
                      COMPILE_OPTIONS "-Wall;-Wextra;-Werror" LINK_OPTIONS "")
add_test(NAME e2e_wayland_session
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wayland_session.sh $<TARGET_FILE:lumio>
                 ${CMAKE_BINARY_DIR}/share/lumio/assets $<TARGET_FILE:lumio_test_seat>)
set_tests_properties(e2e_wayland_session PROPERTIES LABELS e2e TIMEOUT 120)
