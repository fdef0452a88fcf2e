#include "Program.h"

#include "Calculator.h"
#include "platform/win32/Win32Text.h"

#include <stdexcept>

UINT TestDpi() {
    wchar_t buffer[16]{};
    if (!GetEnvironmentVariableW(L"ORV_WINE_DPI", buffer, 16)) return 96;
    return static_cast<UINT>(_wtoi(buffer));
}

std::string ClassOf(HWND h) {
    wchar_t name[128]{};
    GetClassNameW(h, name, 128);
    return Narrow(name);
}

std::string TextOf(HWND h) {
    const auto n = SendMessageW(h, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    const auto got = SendMessageW(h, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(got));
    return Narrow(text);
}

RECT PlaceOf(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    if (HWND parent = GetAncestor(h, GA_PARENT); parent && parent != GetDesktopWindow())
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT ClientOnScreen(HWND h) {
    RECT r{};
    GetClientRect(h, &r);
    MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::vector<HWND> ChildrenInZOrder(HWND parent) {
    std::vector<HWND> children;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    return children;
}

namespace {

struct TSearch {
    DWORD Pid;
    std::string Class;
    std::vector<HWND> Found;
};

BOOL CALLBACK Collect(HWND h, LPARAM lp) {
    auto* s = reinterpret_cast<TSearch*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid == s->Pid && IsWindowVisible(h) && ClassOf(h) == s->Class) s->Found.push_back(h);
    return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId, const std::string& className) {
    TSearch s{processId, className, {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&s));
    return s.Found;
}

HWND WaitForTopLevel(DWORD processId, const std::string& className, DWORD timeoutMs) {
    HWND found = nullptr;
    WaitFor(
        [&] {
            const auto windows = TopLevelWindows(processId, className);
            found = windows.empty() ? nullptr : windows.front();
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

std::wstring ProgramPath() {
    // The program is built beside its tests.
    wchar_t self[MAX_PATH]{};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = self;
    return path.substr(0, path.find_last_of(L"\\/") + 1) + L"OrvantheCalc.exe";
}

TProgram::TProgram() {
    std::wstring command = L"\"" + ProgramPath() + L"\" --ignored /x 42";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &FInfo))
        throw std::runtime_error("cannot start OrvantheCalc.exe");
    WaitFor(
        [&] {
            auto w = TopLevelWindows(FInfo.dwProcessId, "OrvantheCalcForm");
            FWindow = w.empty() ? nullptr : w.front();
            return FWindow != nullptr;
        },
        20000);
    if (!FWindow) throw std::runtime_error("OrvantheCalc.exe showed no window");
    // The first control has focus once the window is up; then wait for the painting to end.
    WaitFor([&] { return Focus() != nullptr; });
    Activate(FWindow);
    Settle(FWindow);
}

TProgram::~TProgram() {
    if (Running()) {
        TerminateProcess(FInfo.hProcess, 1);
        WaitForSingleObject(FInfo.hProcess, 5000);
    }
    CloseHandle(FInfo.hThread);
    CloseHandle(FInfo.hProcess);
}

bool TProgram::Running() const { return WaitForSingleObject(FInfo.hProcess, 0) == WAIT_TIMEOUT; }

DWORD TProgram::WaitForExit(DWORD timeoutMs) {
    WaitForSingleObject(FInfo.hProcess, timeoutMs);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(FInfo.hProcess, &code);
    return code;
}

DWORD TProgram::Close(DWORD timeoutMs) {
    if (Running()) PostMessageW(FWindow, WM_CLOSE, 0, 0);
    return WaitForExit(timeoutMs);
}

std::vector<HWND> TProgram::Popups(const std::string& className) const {
    return TopLevelWindows(FInfo.dwProcessId, className);
}

HWND TProgram::WaitForPopup(const std::string& className, DWORD timeoutMs) const {
    return WaitForTopLevel(FInfo.dwProcessId, className, timeoutMs);
}

HWND TProgram::Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(FInfo.dwThreadId, &info)) return nullptr;
    return info.hwndFocus;
}

RECT TProgram::Caret() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    RECT r{};
    if (!GetGUIThreadInfo(FInfo.dwThreadId, &info) || !info.hwndCaret) return r;
    r = info.rcCaret;
    MapWindowPoints(info.hwndCaret, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

POINT CentreOf(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void SetClipboardText(const std::wstring& text) {
    WaitFor([] { return OpenClipboard(nullptr) != FALSE; });
    EmptyClipboard();
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(mem), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(mem);
    SetClipboardData(CF_UNICODETEXT, mem);
    CloseClipboard();
}

void Settle(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    TPixels last = ScreenPixels(r);
    WaitFor(
        [&] {
            Sleep(150);
            TPixels now = ScreenPixels(r);
            const bool same = now.Data == last.Data;
            last = std::move(now);
            return same;
        },
        5000);
}

bool Activate(HWND window) {
    return WaitFor(
        [&] {
            if (GetForegroundWindow() == window) return true;
            SetForegroundWindow(window);
            return false;
        },
        5000);
}
