# Installing Quorina like a desktop program: what `cmake --install` puts under
# the prefix, which is also what the Debian package (debian/) holds. Included
# by the top-level CMakeLists.

set(QUORINA_SCREENSHOT "${QUORINA_SITO}/screenshots/menu.png" CACHE STRING
  "Web address of the menu screenshot (docs/menu.png) named by the metainfo")
# The prefix the manual pages name the installed files under.
set(QUORINA_PACKAGE_PREFIX /usr CACHE STRING "Prefix the manual pages give for the installed files")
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
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging/bin)
file(CREATE_LINK ../${QUORINA_PROGRAM_DIR}/quorina ${CMAKE_CURRENT_BINARY_DIR}/packaging/bin/quorina SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/bin/quorina DESTINATION bin)

# Desktop entry, metainfo and icon, named after the program's id.
set(QUORINA_DESKTOP_ENTRY ${CMAKE_CURRENT_BINARY_DIR}/packaging/${QUORINA_ID}.desktop)
set(QUORINA_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/packaging/${QUORINA_ID}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorina.desktop.in ${QUORINA_DESKTOP_ENTRY} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorina.metainfo.xml.in ${QUORINA_METAINFO} @ONLY)
install(FILES ${QUORINA_DESKTOP_ENTRY} DESTINATION share/applications)
install(FILES ${QUORINA_METAINFO} DESTINATION share/metainfo)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/assets/bambino.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME ${QUORINA_ID}.svg)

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
