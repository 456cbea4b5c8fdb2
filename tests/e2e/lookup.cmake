# The look-up menu's end-to-end case: copy with xclip, choose "Search", see xdg-open called.
add_test(NAME e2e_lookup_menu
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/lookup_menu.sh $<TARGET_FILE:lumio>
                 ${CMAKE_BINARY_DIR}/share/lumio/assets)
set_tests_properties(e2e_lookup_menu PROPERTIES LABELS e2e SKIP_RETURN_CODE 77 TIMEOUT 120)
