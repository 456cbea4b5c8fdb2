# The test screen's end-to-end case: the report of a test on the real clipboard. It is
# skipped (77) while the binary does not build the test screen.
lumio_add_e2e(e2e_testscreen_report testscreen_report.sh)
set_tests_properties(e2e_testscreen_report PROPERTIES SKIP_RETURN_CODE 77)
