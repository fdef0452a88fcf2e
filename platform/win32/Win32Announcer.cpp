#include "Win32Announcer.h"

#include <oleacc.h>

#include "Win32Function.h"
#include "Win32Text.h"

namespace {

// UI Automation's LiveSetting property, which readers take from the MSAA annotation too.
const GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG Polite = 1;
// EVENT_OBJECT_LIVEREGIONCHANGED, from Windows 8 on, and so not in Windows 7's headers.
constexpr DWORD LiveRegionChanged = 0x8019;
const CLSID AccPropServices = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
const IID AccPropServicesInterface = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};

using CoInitializeExFn = HRESULT(WINAPI*)(void*, DWORD);
using CoCreateInstanceFn = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
using CoUninitializeFn = void(WINAPI*)();

}  // namespace

TWin32Announcer::TWin32Announcer(HWND window) {
    // SS_NOPREFIX: the text is read, never a mnemonic. No extent: nothing of it is ever drawn.
    FRegion = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, window,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!FRegion) return;
    // COM from the system folder only, looked up at run time: the program imports nothing of it.
    FOle = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const auto initialize = FindFunction<CoInitializeExFn>(FOle, "CoInitializeEx");
    const auto create = FindFunction<CoCreateInstanceFn>(FOle, "CoCreateInstance");
    if (!initialize || !create) return;
    FComStarted = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    if (!FComStarted) return;
    void* services = nullptr;
    if (FAILED(create(AccPropServices, nullptr, CLSCTX_INPROC_SERVER, AccPropServicesInterface, &services))) return;
    FProperties = static_cast<IAccPropServices*>(services);
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = Polite;
    FProperties->SetHwndProp(FRegion, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
}

TWin32Announcer::~TWin32Announcer() {
    if (FProperties) {
        if (IsWindow(FRegion))
            FProperties->ClearHwndProps(FRegion, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &LiveSettingProperty,
                                        1);
        FProperties->Release();
    }
    if (FComStarted)
        if (const auto uninitialize = FindFunction<CoUninitializeFn>(FOle, "CoUninitialize")) uninitialize();
    if (FOle) FreeLibrary(FOle);
}

void TWin32Announcer::Say(const std::string& text) {
    if (!IsWindow(FRegion)) return;
    // Windows tells of the new name itself (EVENT_OBJECT_NAMECHANGE; Wine does not); the live
    // region's event follows, once the name is what a reader will read.
    SetWindowTextW(FRegion, Widen(text).c_str());
    NotifyWinEvent(LiveRegionChanged, FRegion, OBJID_CLIENT, CHILDID_SELF);
}
