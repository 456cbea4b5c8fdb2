# A machine short of a display, descriptors, memory or a text font.
set(hostile_cases no_display dead_display descriptors_hard descriptors_soft no_font)
# AddressSanitizer maps terabytes of shadow memory and cannot start under any limit on the
# address space, so the small address space is a case of the uninstrumented builds.
if(NOT LUMIO_SANITIZE)
  list(APPEND hostile_cases little_memory)
endif()
foreach(case ${hostile_cases})
  lumio_add_e2e(e2e_hostile_${case} hostile_environment.sh)
  set_property(TEST e2e_hostile_${case} APPEND PROPERTY ENVIRONMENT "E2E_HOSTILE_CASE=${case}")
endforeach()
