# Cross-builds the Windows program with mingw-w64 (POSIX thread model) as one self-contained .exe,
# and runs what it builds for tests under Wine.
#   ORV_WINDOWS_CPU   x86_64 (default, the 64-bit program) or i686 (the 32-bit one)
set(ORV_WINDOWS_CPU x86_64 CACHE STRING "Processor of the Windows program: x86_64 or i686")
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${ORV_WINDOWS_CPU})

set(ORV_MINGW ${ORV_WINDOWS_CPU}-w64-mingw32)
set(CMAKE_C_COMPILER ${ORV_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORV_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ORV_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORV_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No libstdc++, libgcc or winpthread DLL beside any executable: everything links in. The PE header
# admits Windows 7 (6.1), the oldest system the programs start on.
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-static -static-libgcc -static-libstdc++ -Wl,--major-subsystem-version,6,--minor-subsystem-version,1,--major-os-version,6,--minor-os-version,1")
# The Windows 7 API, so that nothing newer is called by name: what later systems add (per-window
# DPI) is looked up at run time. UTF-16 entry points for every Win32 call.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 UNICODE _UNICODE)

# Test executables run under Wine, in the private prefix and display the wrapper chooses: the
# 64-bit program's on a 64-bit Windows, the 32-bit program's on a 32-bit Windows 7.
if(ORV_WINDOWS_CPU STREQUAL "i686")
  set(CMAKE_CROSSCOMPILING_EMULATOR env ORV_WINE_ARCH=win32 ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
endif()
