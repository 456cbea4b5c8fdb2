# Desktop integration and the Debian package.
set(LUMIO_APP_ID io.github.lumio.Lumio)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${LUMIO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${LUMIO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${LUMIO_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumio)
set(CPACK_PACKAGE_VENDOR "The Lumio developers")
set(CPACK_PACKAGE_CONTACT "The Lumio developers <lumio@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Study reader for learners of English")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lumio)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: the X11 plugin and, in a Wayland
# session, the Wayland one; and a font with letters for the texts, which fontconfig finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-wayland, fonts-dejavu-core | fonts-liberation2 | fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, pulseaudio | pipewire-pulse")
set(CPACK_STRIP_FILES ON)
include(CPack)
