# Installing Quorina like a desktop program, and its Debian package
# (`cpack -G DEB` in the build folder). Included by the top-level CMakeLists.

set(QUORINA_SCREENSHOT "${QUORINA_SITO}/screenshots/menu.png" CACHE STRING
  "Web address of the menu screenshot (docs/menu.png) named by the metainfo")

# The program, its sound player and its sounds stay together in lib/quorina
# (the program finds the sounds in "suoni" beside itself); bin/quorina links
# to it.
set(QUORINA_PROGRAM_DIR lib/quorina)
install(TARGETS quorina RUNTIME DESTINATION ${QUORINA_PROGRAM_DIR})
# The sound player, loaded once the first exercise opens, lies beside it.
install(TARGETS quorina_suoni LIBRARY DESTINATION ${QUORINA_PROGRAM_DIR})
# So is the voice, loaded only by `quorina --voce`.
install(TARGETS quorina_voce LIBRARY DESTINATION ${QUORINA_PROGRAM_DIR})
install(FILES ${QUORINA_SOUNDS} DESTINATION ${QUORINA_PROGRAM_DIR}/suoni)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging/bin)
file(CREATE_LINK ../${QUORINA_PROGRAM_DIR}/quorina ${CMAKE_CURRENT_BINARY_DIR}/packaging/bin/quorina SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/bin/quorina DESTINATION bin)

# Desktop entry, metainfo and icon, named after the program's id.
set(QUORINA_DESKTOP_ENTRY ${CMAKE_CURRENT_BINARY_DIR}/packaging/${QUORINA_ID}.desktop)
set(QUORINA_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/packaging/${QUORINA_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorina.desktop.in ${QUORINA_DESKTOP_ENTRY} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorina.metainfo.xml.in ${QUORINA_METAINFO} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${QUORINA_DESKTOP_ENTRY} DESTINATION share/applications)
install(FILES ${QUORINA_METAINFO} DESTINATION share/metainfo)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/assets/bambino.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME ${QUORINA_ID}.svg)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright DESTINATION share/doc/quorina)

# The Debian package. Its library dependencies come from the program itself
# (dpkg-shlibdeps); they bring Qt's X11 platform plugin (libqt6gui6), the
# audio back end (libqt6multimedia6) and the SVG plugins (libqt6svg6). The
# fonts are named here, as no library links them: Liberation for "Arial", and
# DejaVu for the plain sans-serif of the menu bars and message boxes, which
# with Liberation alone falls on Liberation Mono. A sound server is only
# recommended, since without one the program is silent but works.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorina)
set(CPACK_PACKAGE_VENDOR "${QUORINA_AUTORE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drills on the numbers from 0 to 10 for young children")
set(CPACK_PACKAGE_DESCRIPTION
  "Quorina offers 28 short exercises, in Italian, on the whole numbers from 0 to 10
for children in the first years of primary school: reading quantities, building,
writing, comparing and ordering numbers, the number line, making ten, addition
and subtraction. It fills the screen and keeps nothing between runs.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORINA_SITO}")
set(CPACK_PACKAGE_CONTACT "${QUORINA_AUTORE} <${QUORINA_MAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# The voice of `quorina --voce` speaks through speech-dispatcher with espeak-ng;
# without them it is silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio, qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")
include(CPack)
