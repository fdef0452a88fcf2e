// The Windows the tests run on is the one they are meant for: the 64-bit program's a 64-bit
// Windows, the 32-bit program's a 32-bit Windows 7, the oldest and smallest system it starts on.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);

OSVERSIONINFOW SystemVersion() {
    OSVERSIONINFOW v{};
    v.dwOSVersionInfoSize = sizeof v;
    // The version the system states, whatever the calling program's manifest says it knows.
    const auto get = reinterpret_cast<RtlGetVersionFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    if (get) get(&v);
    return v;
}

}  // namespace

TEST(System, IsTheWindowsThisProgramIsTestedOn) {
    const OSVERSIONINFOW v = SystemVersion();
    SYSTEM_INFO native{};
    GetNativeSystemInfo(&native);
    if (sizeof(void*) == 4) {
        EXPECT_EQ(v.dwMajorVersion, 6u);
        EXPECT_EQ(v.dwMinorVersion, 1u) << "not Windows 7";
        EXPECT_EQ(native.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_INTEL) << "not a 32-bit Windows";
    } else {
        EXPECT_GE(v.dwMajorVersion * 10 + v.dwMinorVersion, 61u) << "older than Windows 7";
        EXPECT_EQ(native.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64) << "not a 64-bit Windows";
    }
}
