# Hardening, as Debian's dpkg-buildflags gives it with hardening=+all: a
# position-independent program, a stack protector, fortified C library calls,
# and relocations resolved at start and then made read-only (full RELRO with
# BIND_NOW). The sanitized test build goes without: the sanitizers watch the
# same faults their own way, and fortified calls would hide some from them.
# WebAssembly has no such machine code to harden.
if(NOT QUORINA_HARDEN OR QUORINA_SANITIZE OR EMSCRIPTEN)
  return()
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
  add_compile_options(-fcf-protection)
endif()

# Fortified calls need the optimizer; level 3 (GCC 12 with glibc 2.34 on)
# also checks buffers whose size is only known at run time.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
  set(QUORINA_FORTIFY_LEVEL 3)
else()
  set(QUORINA_FORTIFY_LEVEL 2)
endif()
add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${QUORINA_FORTIFY_LEVEL}>")

add_link_options(LINKER:-z,relro LINKER:-z,now)
