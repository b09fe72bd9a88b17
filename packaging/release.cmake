# Reads the newest release from CHANGELOG.md: its date is the release date of
# the manual pages and the metainfo. (debian/changelog has an entry for each
# release; the debian_changelog test holds the two in step.)

set(QUORINA_CHANGELOG ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORINA_CHANGELOG})
file(STRINGS ${QUORINA_CHANGELOG} QUORINA_RELEASES REGEX "^## [^ ]+ \\([0-9]+-[0-9]+-[0-9]+\\)$")
if(NOT QUORINA_RELEASES)
  message(FATAL_ERROR "CHANGELOG.md has no release heading \"## VERSION (YYYY-MM-DD)\"")
endif()
list(GET QUORINA_RELEASES 0 newest)
string(REGEX MATCH "^## ([^ ]+) \\(([0-9-]+)\\)$" _ "${newest}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md's newest release is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
set(QUORINA_RELEASE_DATE ${CMAKE_MATCH_2})
