# The test screen's end-to-end case: the report of a test on the real clipboard.
lumio_add_e2e(e2e_testscreen_report testscreen_report.sh)
