# Cross-builds the Windows program with mingw-w64 (POSIX thread model) as one self-contained .exe,
# and runs what it builds for tests under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORV_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORV_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORV_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ORV_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORV_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No libstdc++, libgcc or winpthread DLL beside any executable: everything links in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# The Windows 10 API (per-monitor DPI); UTF-16 entry points for every Win32 call.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE)

# Test executables run under Wine, in the private prefix and display the wrapper chooses.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/win32/wine-run.sh)
