# Each folder of src/ is one static library, and each library sees the headers of its own
# folder and of the libraries it links, nothing else. Headers are included by folder
# ("markdown/style_sheet.h"), so a library's include root is a folder of the build tree that
# holds one link, named like the folder, to that folder alone: a library that does not link
# lumio_reader finds no "reader/…" header, in either include form, and fails to build.

# lumio_layer(TARGET): gives the library of the current folder of src/ its include root,
# the warnings and the string rules of production code.
function(lumio_layer target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  # Made again at each configuration, so that it follows a source tree that has moved.
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
  # The layer check of the whole tree runs before any of its libraries is compiled.
  add_dependencies(${target} lumio_layers_hold)
  lumio_set_warnings(${target})
  lumio_strict_strings(${target})
endfunction()

# lumio_check_layers(SOURCE_DIR): runs scripts/check-layers over the sources as part of the
# build, for what the include roots cannot stop: a path that climbs out of its folder
# ("../reader/…") and Qt Widgets named by its module folder below the layers that draw.
function(lumio_check_layers dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
  set(script ${CMAKE_SOURCE_DIR}/scripts/check-layers)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layers_hold.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND bash ${script} ${dir}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS ${script} ${sources}
                     COMMENT "Checking the layers of ${dir}" VERBATIM)
  add_custom_target(lumio_layers_hold ALL DEPENDS ${stamp})
endfunction()
