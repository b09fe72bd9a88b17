# Reads the releases from CHANGELOG.md: the newest one's date is the release
# date of the package, the manual pages and the metainfo, and the years of the
# releases are the copyright's. Writes the Debian changelog (one entry per
# release) and both changelogs compressed as Debian installs them.

set(QUORINA_CHANGELOG ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORINA_CHANGELOG})
file(STRINGS ${QUORINA_CHANGELOG} QUORINA_RELEASES REGEX "^## [^ ]+ \\([0-9]+-[0-9]+-[0-9]+\\)$")
if(NOT QUORINA_RELEASES)
  message(FATAL_ERROR "CHANGELOG.md has no release heading \"## VERSION (YYYY-MM-DD)\"")
endif()

set(QUORINA_DEBIAN_CHANGELOG "")
set(QUORINA_FIRST_YEAR "")
foreach(heading IN LISTS QUORINA_RELEASES)
  string(REGEX MATCH "^## ([^ ]+) \\(([0-9]+)-([0-9]+)-([0-9]+)\\)$" _ "${heading}")
  set(version ${CMAKE_MATCH_1})
  set(date ${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4})
  set(QUORINA_FIRST_YEAR ${CMAKE_MATCH_2})
  if(NOT DEFINED QUORINA_RELEASE_DATE)
    if(NOT version STREQUAL PROJECT_VERSION)
      message(FATAL_ERROR "CHANGELOG.md's newest release is ${version}, the project is ${PROJECT_VERSION}")
    endif()
    set(QUORINA_RELEASE_DATE ${date})
    set(QUORINA_LAST_YEAR ${CMAKE_MATCH_2})
  endif()
  # The Debian changelog wants the date as RFC 5322 gives it, weekday included.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C TZ=UTC date -u -d ${date} "+%a, %d %b %Y 00:00:00 +0000"
                  OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(APPEND QUORINA_DEBIAN_CHANGELOG
    "quorina (${version}-${QUORINA_DEBIAN_REVISION}) unstable; urgency=medium\n\n"
    "  * Upstream release ${version}: see changelog.gz.\n\n"
    " -- ${QUORINA_MAINTAINER}  ${stamp}\n\n")
endforeach()
string(STRIP "${QUORINA_DEBIAN_CHANGELOG}" QUORINA_DEBIAN_CHANGELOG)
if(QUORINA_FIRST_YEAR STREQUAL QUORINA_LAST_YEAR)
  set(QUORINA_COPYRIGHT_YEARS ${QUORINA_LAST_YEAR})
else()
  set(QUORINA_COPYRIGHT_YEARS ${QUORINA_FIRST_YEAR}-${QUORINA_LAST_YEAR})
endif()

# gzip -9n: the best compression, and no file name or time inside, so the
# package is the same wherever and whenever it is made.
set(QUORINA_DOC_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging/doc)
file(MAKE_DIRECTORY ${QUORINA_DOC_BUILD_DIR})
file(WRITE ${QUORINA_DOC_BUILD_DIR}/changelog.Debian "${QUORINA_DEBIAN_CHANGELOG}\n")
configure_file(${QUORINA_CHANGELOG} ${QUORINA_DOC_BUILD_DIR}/changelog COPYONLY)
foreach(file changelog changelog.Debian)
  execute_process(COMMAND gzip -9nf ${QUORINA_DOC_BUILD_DIR}/${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
