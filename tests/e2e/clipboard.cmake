# Other programs that own the clipboard and do not answer as they should: Lumio keeps
# drawing, leaves such an owner alone and reads the next one (clipboard_owner.sh).
enable_language(C)
find_package(X11 REQUIRED)
foreach(helper clipboard_owner ui_latency_probe)
  add_executable(lumio_${helper} x11/${helper}.c)
  target_link_libraries(lumio_${helper} PRIVATE X11::X11)
  # Stand-ins for other programs: no sanitizer runtime is asked of them.
  set_target_properties(lumio_${helper} PROPERTIES COMPILE_OPTIONS "-Wall;-Wextra;-Werror"
                        LINK_OPTIONS "")
endforeach()
foreach(mode silent targets-only stalled-incr)
  add_test(NAME e2e_clipboard_owner_${mode}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/clipboard_owner.sh $<TARGET_FILE:lumio>
                   ${CMAKE_BINARY_DIR}/share/lumio/assets ${mode}
                   $<TARGET_FILE:lumio_clipboard_owner> $<TARGET_FILE:lumio_ui_latency_probe>)
  set_tests_properties(e2e_clipboard_owner_${mode} PROPERTIES LABELS e2e TIMEOUT 180)
endforeach()
