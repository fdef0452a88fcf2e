# Builds with Debian's emscripten for the browser (WebAssembly), C++ exceptions enabled, and runs
# what it builds for tests under Node.js.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE ORV_EMSCRIPTEN_ROOT OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE ORV_EM_CONFIG)
if(NOT ORV_EM_CONFIG EQUAL 0)
  message(FATAL_ERROR "em-config not found: install emscripten")
endif()
include(${ORV_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")
# The linker's JavaScript optimiser needs Node.js to find Debian's acorn.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# Without this, the glue would fetch the .wasm by URL under Node.js instead of reading the file.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
