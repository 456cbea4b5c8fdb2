# A machine short of a display, descriptors, memory or a text font.
foreach(case no_display descriptors_hard descriptors_soft little_memory no_font)
  lumio_add_e2e(e2e_hostile_${case} hostile_environment.sh)
  set_property(TEST e2e_hostile_${case} APPEND PROPERTY ENVIRONMENT "E2E_HOSTILE_CASE=${case}")
endforeach()
