add_test(NAME e2e_install_package
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install_package.sh $<TARGET_FILE:lumio>
                 ${CMAKE_BINARY_DIR}/share/lumio/assets ${CMAKE_BINARY_DIR})
set_tests_properties(e2e_install_package PROPERTIES LABELS e2e TIMEOUT 300)
