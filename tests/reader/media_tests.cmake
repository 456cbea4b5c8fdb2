# Tests of the clip player, clipboard watch and look-up menu; included by this folder's CMakeLists.txt.
set(media_tests_dir ${CMAKE_CURRENT_LIST_DIR})
lumio_add_qtest(clip_player_tests SOURCES ${media_tests_dir}/clip_player_test.cpp LIBS lumio_core)
lumio_add_qtest(clipboard_watch_tests SOURCES ${media_tests_dir}/clipboard_watch_test.cpp LIBS lumio_core)
lumio_add_qtest(lookup_addresses_tests SOURCES ${media_tests_dir}/lookup_addresses_test.cpp LIBS lumio_core)
lumio_add_qtest(lookup_menu_tests SOURCES ${media_tests_dir}/lookup_menu_test.cpp LIBS lumio_ui)

# The real sound output, against a private PulseAudio server with a null sink.
add_library(lumio_pulse_daemon STATIC ${media_tests_dir}/audio_pulse_daemon.h
            ${media_tests_dir}/audio_pulse_daemon.cpp ${media_tests_dir}/audio_monitor.h
            ${media_tests_dir}/audio_monitor.cpp)
target_include_directories(lumio_pulse_daemon PUBLIC ${media_tests_dir})
target_link_libraries(lumio_pulse_daemon PUBLIC Qt6::Core Qt6::Multimedia)
lumio_set_warnings(lumio_pulse_daemon)
lumio_add_qtest(audio_backend_tests SOURCES ${media_tests_dir}/audio_backend_test.cpp
                LIBS lumio_ui lumio_audio lumio_pulse_daemon)
target_compile_definitions(audio_backend_tests PRIVATE
                           LUMIO_AUDIO_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures/audio")
