# Hardening, as Debian's dpkg-buildflags gives it with hardening=+all: a
# position-independent program, a stack protector, fortified C library calls,
# and relocations resolved at start and then made read-only (full RELRO with
# BIND_NOW). The sanitized test build goes without: the sanitizers watch the
# same faults their own way, and fortified calls would hide some from them.
# A flag that the builder already gives (a distribution's CXXFLAGS and
# LDFLAGS, which CMake reads from the environment) is left to the builder.
# WebAssembly has no such machine code to harden.
if(NOT QUORINA_HARDEN OR QUORINA_SANITIZE OR EMSCRIPTEN)
  return()
endif()

# Adds each compile option unless the builder's flags match its pattern.
function(quorina_harden pattern)
  if(NOT CMAKE_CXX_FLAGS MATCHES "${pattern}")
    add_compile_options(${ARGN})
  endif()
endfunction()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

quorina_harden("-fstack-protector" -fstack-protector-strong)
quorina_harden("-fstack-clash-protection" -fstack-clash-protection)
quorina_harden("-Wformat" -Wformat -Werror=format-security)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
  quorina_harden("-fcf-protection" -fcf-protection)
endif()

# Fortified calls need the optimizer; level 3 (GCC 12 with glibc 2.34 on)
# also checks buffers whose size is only known at run time.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
  set(QUORINA_FORTIFY_LEVEL 3)
else()
  set(QUORINA_FORTIFY_LEVEL 2)
endif()
# Not through quorina_harden: its arguments would split the expression's list.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${QUORINA_FORTIFY_LEVEL}>")
endif()

if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-z,?relro")
  add_link_options(LINKER:-z,relro)
endif()
if(NOT CMAKE_EXE_LINKER_FLAGS MATCHES "-z,?now")
  add_link_options(LINKER:-z,now)
endif()
