# Tests of the clip player, clipboard watch and look-up menu; included by this folder's CMakeLists.txt.
set(media_tests_dir ${CMAKE_CURRENT_LIST_DIR})
lumio_add_qtest(clip_player_tests SOURCES ${media_tests_dir}/clip_player_test.cpp LIBS lumio_core)
lumio_add_qtest(clipboard_watch_tests SOURCES ${media_tests_dir}/clipboard_watch_test.cpp LIBS lumio_core)
lumio_add_qtest(lookup_addresses_tests SOURCES ${media_tests_dir}/lookup_addresses_test.cpp LIBS lumio_core)
lumio_add_qtest(lookup_menu_tests SOURCES ${media_tests_dir}/lookup_menu_test.cpp LIBS lumio_ui)
