# Installing Quorina like a desktop program, and its Debian package
# (`cpack -G DEB` in the build folder). Included by the top-level CMakeLists.

set(QUORINA_SCREENSHOT "${QUORINA_SITO}/screenshots/menu.png" CACHE STRING
  "Web address of the menu screenshot (docs/menu.png) named by the metainfo")
# The package's maintainer, a name and an address: Debian reads a comma in the
# name as a second contact, so the name must have none.
set(QUORINA_MANUTENTORE "Gruppo di sviluppo di Quorina" CACHE STRING "Maintainer of the Debian package (no comma)")
if(QUORINA_MANUTENTORE MATCHES ",")
  message(FATAL_ERROR "QUORINA_MANUTENTORE \"${QUORINA_MANUTENTORE}\" has a comma, which splits Debian's contact field")
endif()
set(QUORINA_MAINTAINER "${QUORINA_MANUTENTORE} <${QUORINA_MAIL}>")
set(QUORINA_DEBIAN_REVISION 1)
set(QUORINA_PACKAGE_PREFIX /usr)
include(${CMAKE_CURRENT_LIST_DIR}/release.cmake)

# The program lies in lib/quorina, its modules in a subfolder of it (the only
# place it loads them from), its sounds in share/quorina/suoni (found from the
# program's own folder); bin/quorina links to it. The folders are set in the
# top-level CMakeLists.
install(TARGETS quorina RUNTIME DESTINATION ${QUORINA_PROGRAM_DIR})
install(TARGETS quorina_suoni LIBRARY DESTINATION ${QUORINA_PROGRAM_DIR}/${QUORINA_MODULE_SUBDIR})
# So is the voice, loaded only by `quorina --voce`.
install(TARGETS quorina_voce LIBRARY DESTINATION ${QUORINA_PROGRAM_DIR}/${QUORINA_MODULE_SUBDIR})
install(FILES ${QUORINA_SOUNDS} DESTINATION ${QUORINA_DATA_DIR}/suoni)
# Stripping keeps the compilers' banners (.comment), of no use in a package;
# Debian's own tools drop them as well.
install(CODE "set(QUORINA_OBJCOPY \"${CMAKE_OBJCOPY}\")
  set(QUORINA_STRIPPED ${QUORINA_PROGRAM_DIR}/quorina ${QUORINA_PROGRAM_DIR}/${QUORINA_MODULE_SUBDIR}/*.so)")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(pattern IN LISTS QUORINA_STRIPPED)
      file(GLOB files "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${pattern}")
      foreach(file IN LISTS files)
        execute_process(COMMAND ${QUORINA_OBJCOPY} --remove-section=.comment ${file} COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    endforeach()
  endif()
]])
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
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright
  ${QUORINA_DOC_BUILD_DIR}/changelog.gz ${QUORINA_DOC_BUILD_DIR}/changelog.Debian.gz
  DESTINATION share/doc/quorina)

# Lintian's overrides: each tag with its reason (see the file).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION share/lintian/overrides RENAME quorina)

# The manual pages, English and Italian, made from the built program's --help.
set(QUORINA_MAN_PAGES "")
foreach(language en it)
  if(language STREQUAL "en")
    set(folder man1)
  else()
    set(folder ${language}/man1)
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/packaging/man/${folder}/quorina.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:quorina> -DLANGUAGE=${language}
            -DVERSION=${PROJECT_VERSION} -DDATE=${QUORINA_RELEASE_DATE} -DPREFIX=${QUORINA_PACKAGE_PREFIX}
            -DOUTPUT=${page} -P ${CMAKE_CURRENT_LIST_DIR}/man/man_page.cmake
    COMMAND gzip -9nf ${page}
    DEPENDS quorina ${CMAKE_CURRENT_LIST_DIR}/man/man_page.cmake
    COMMENT "Writing the ${language} manual page from quorina --help"
    VERBATIM)
  list(APPEND QUORINA_MAN_PAGES ${page}.gz)
  install(FILES ${page}.gz DESTINATION share/man/${folder})
endforeach()
add_custom_target(quorina_man_pages ALL DEPENDS ${QUORINA_MAN_PAGES})
# Everything the package holds, for a build that makes the package alone.
add_custom_target(quorina_package_files DEPENDS quorina quorina_man_pages)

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
  "Quorina offers 28 short exercises, in Italian, on the whole numbers
from 0 to 10 for children in the first years of primary school:
reading quantities, building, writing, comparing and ordering numbers,
the number line, making ten, addition and subtraction. It fills the
screen and keeps nothing between runs.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUORINA_SITO}")
set(CPACK_PACKAGE_CONTACT "${QUORINA_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX ${QUORINA_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUORINA_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# The voice of `quorina --voce` speaks through speech-dispatcher with espeak-ng;
# without them it is silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio, qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")
include(CPack)
