# The test screen's end-to-end case: the report of a test on the real clipboard.
add_test(NAME e2e_testscreen_report
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/testscreen_report.sh $<TARGET_FILE:lumio>
                 ${CMAKE_BINARY_DIR}/share/lumio/assets)
set_tests_properties(e2e_testscreen_report PROPERTIES LABELS e2e SKIP_RETURN_CODE 77 TIMEOUT 120)
