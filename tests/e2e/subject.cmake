# The subject screen's end-to-end case: search statistics on the real clipboard.
add_test(NAME e2e_subject_statistics
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/subject_statistics.sh $<TARGET_FILE:lumio>
                 ${CMAKE_BINARY_DIR}/share/lumio/assets)
set_tests_properties(e2e_subject_statistics PROPERTIES LABELS e2e SKIP_RETURN_CODE 77 TIMEOUT 120)
