# The core built as WebAssembly with emscripten (emcmake cmake ...): the core
# library, its tests and the model soak, run under node; no toolkit. A browser
# shell links the core its own way.

if(QUORINA_SANITIZE)
  message(FATAL_ERROR "The sanitizers are for the native build; configure the WebAssembly build without QUORINA_SANITIZE")
endif()

# The tests, the soak and the browser's bridge catch exceptions, as in the
# native build; emscripten leaves catching off unless asked. WebAssembly's
# own exceptions (Chromium 95, Firefox 100, Safari 15.2, node 17 and later)
# cost nothing until one is thrown, where emscripten's older way calls out to
# JavaScript around every call that might throw: a third of a screen change.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# node runs what emscripten 3.1.6 makes only without its built-in fetch
# (node 18 and later have one, and the loader then fetches the .wasm file as
# if from the web).
find_program(QUORINA_NODE NAMES node nodejs REQUIRED)
set(QUORINA_NODE_RUN ${QUORINA_NODE} --no-experimental-fetch)

# emscripten's own JavaScript tools (run by em++ as it links) need Debian's
# node modules (acorn), which node 18 and later no longer find by themselves.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# A program that runs under node, on the real file system (a trace file, the
# sounds folder) and with the memory it needs; ctest runs it through node.
function(quorina_node_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${QUORINA_NODE_RUN}")
endfunction()

# GoogleTest from the sources Debian ships (libgtest-dev), compiled here:
# nothing is downloaded. Without threads, which the core does not use.
set(QUORINA_GTEST_SOURCES /usr/src/googletest/googletest)
if(NOT EXISTS ${QUORINA_GTEST_SOURCES}/src/gtest-all.cc)
  message(FATAL_ERROR "GoogleTest's sources are missing: install libgtest-dev (scripts/deps.sh)")
endif()
add_library(quorina_gtest STATIC ${QUORINA_GTEST_SOURCES}/src/gtest-all.cc ${QUORINA_GTEST_SOURCES}/src/gtest_main.cc)
target_include_directories(quorina_gtest SYSTEM PUBLIC ${QUORINA_GTEST_SOURCES}/include)
target_include_directories(quorina_gtest PRIVATE ${QUORINA_GTEST_SOURCES})
target_compile_definitions(quorina_gtest PUBLIC GTEST_HAS_PTHREAD=0)
target_compile_options(quorina_gtest PRIVATE -w)
add_library(GTest::gtest_main ALIAS quorina_gtest)
add_library(GTest::gtest ALIAS quorina_gtest)
