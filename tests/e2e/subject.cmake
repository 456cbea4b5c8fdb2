# The subject screen's end-to-end case: search statistics on the real clipboard.
lumio_add_e2e(e2e_subject_statistics subject_statistics.sh)
