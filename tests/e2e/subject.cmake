# The subject screen's end-to-end case: search statistics on the real clipboard.
lumio_add_e2e(e2e_subject_statistics subject_statistics.sh)
# Sound that comes back after the sound server was missing or restarted.
# A server that is there but stopped holds no frame: timed with the probe of clipboard.cmake.
foreach(case late restart stopped_before stopped_between)
  lumio_add_e2e(e2e_sound_server_${case} sound_server.sh)
  set_property(TEST e2e_sound_server_${case} APPEND PROPERTY ENVIRONMENT "E2E_SOUND_CASE=${case}"
               "E2E_PROBE=$<TARGET_FILE:lumio_ui_latency_probe>")
endforeach()
