# The subject screen's end-to-end case: search statistics on the real clipboard.
lumio_add_e2e(e2e_subject_statistics subject_statistics.sh)
# Sound that comes back after the sound server was missing or restarted.
foreach(case late restart)
  lumio_add_e2e(e2e_sound_server_${case} sound_server.sh)
  set_property(TEST e2e_sound_server_${case} APPEND PROPERTY ENVIRONMENT "E2E_SOUND_CASE=${case}")
endforeach()
