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
    bool VisibleOnly;
    std::vector<HWND> Found;
};

BOOL CALLBACK Collect(HWND h, LPARAM lp) {
    auto* s = reinterpret_cast<TSearch*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(h, &pid);
    if (pid == s->Pid && (!s->VisibleOnly || IsWindowVisible(h)) && ClassOf(h) == s->Class) s->Found.push_back(h);
    return TRUE;
}

// The key that TookAllInput presses: on no keyboard the tests have, and nothing in the program or
// in the system's controls and dialogs acts on it.
constexpr WORD Marker = VK_F24;

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId, const std::string& className, bool visibleOnly) {
    TSearch s{processId, className, visibleOnly, {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&s));
    return s.Found;
}

HWND WaitForTopLevel(DWORD processId, const std::string& className) {
    HWND found = nullptr;
    WaitFor([&] {
        const auto windows = TopLevelWindows(processId, className);
        found = windows.empty() ? nullptr : windows.front();
        return found != nullptr;
    });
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
        throw std::runtime_error("cannot start OrvantheCalc.exe: error " + std::to_string(GetLastError()));
    WaitFor([&] {
        auto w = TopLevelWindows(FInfo.dwProcessId, "OrvantheCalcForm");
        FWindow = w.empty() ? nullptr : w.front();
        return FWindow != nullptr;
    });
    if (!FWindow) {
        DWORD code = 0;
        GetExitCodeProcess(FInfo.hProcess, &code);
        throw std::runtime_error(
            "OrvantheCalc.exe showed no window by the deadline: " +
            (code == STILL_ACTIVE
                 ? "it runs, with " +
                       std::to_string(TopLevelWindows(FInfo.dwProcessId, "OrvantheCalcForm", false).size()) +
                       " hidden window(s) of its form's class"
                 : "it ended with exit code " + std::to_string(code)));
    }
    // The first control has focus once the window is up.
    WaitFor([&] { return Focus() != nullptr; });
    if (!Activate(FWindow)) throw std::runtime_error("OrvantheCalc.exe's window did not come to the front");
}

TProgram::~TProgram() {
    if (Running()) {
        TerminateProcess(FInfo.hProcess, 1);
        WaitForSingleObject(FInfo.hProcess, Deadline);
    }
    CloseHandle(FInfo.hThread);
    CloseHandle(FInfo.hProcess);
}

bool TProgram::Running() const { return WaitForSingleObject(FInfo.hProcess, 0) == WAIT_TIMEOUT; }

DWORD TProgram::WaitForExit() {
    WaitForSingleObject(FInfo.hProcess, Deadline);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(FInfo.hProcess, &code);
    return code;
}

DWORD TProgram::Close() {
    if (Running()) PostMessageW(FWindow, WM_CLOSE, 0, 0);
    return WaitForExit();
}

bool TProgram::TookAllInput() const {
    // The key state the program's window thread goes by is this thread's too from here on. (Only
    // from here: sharing it for long, Wine now and then holds the program's input back for many
    // seconds.)
    if (!FSharesInput) {
        if (!AttachThreadInput(GetCurrentThreadId(), GetWindowThreadProcessId(FWindow, nullptr), TRUE)) return false;
        FSharesInput = true;
    }
    // The marker is pressed, then released, each time waiting until the program's thread has
    // taken it from its queue: only then does the shared key state show it down, then up. (Not
    // its toggle bit: joining the program's input clears that state, which Wine then takes
    // again from the desktop's, so a press may leave the toggle as it was.) The desktop's state
    // loses the press when Wine, given the X focus, takes the keys from the X server, where the
    // marker was never down; if that came after the program took the press, the shared state
    // may never show it down, so the press is made again.
    const auto held = [] { return (GetKeyState(Marker) & 0x8000) != 0; };
    for (int round = 0; round < 10; ++round) {
        TInput().Down(Marker).Send();
        // Read once now, when the desktop has the marker down: Wine answers the calls that follow
        // from the server, not from a copy of an earlier state.
        bool lost = !(GetAsyncKeyState(Marker) & 0x8000);
        if (!WaitFor([&] { return held() || !Running() || (lost = lost || !(GetAsyncKeyState(Marker) & 0x8000)); }, 2))
            return false;
        if (!Running()) return true;
        TInput().Up(Marker).Send();
        if (!WaitFor([&] { return !held() || !Running(); }, 2)) return false;
        if (!lost) return true;
    }
    return false;
}

std::vector<HWND> TProgram::Popups(const std::string& className) const {
    return TopLevelWindows(FInfo.dwProcessId, className);
}

HWND TProgram::WaitForPopup(const std::string& className) const {
    return WaitForTopLevel(FInfo.dwProcessId, className);
}

std::vector<HWND> TProgram::Dialogs() const { return TopLevelWindows(FInfo.dwProcessId, "#32770", false); }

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

std::string ClipboardText() {
    WaitFor([] { return OpenClipboard(nullptr) != FALSE; });
    std::wstring text;
    if (HANDLE mem = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(mem))) {
            text = units;
            GlobalUnlock(mem);
        }
    }
    CloseClipboard();
    return Narrow(text);
}

namespace {

BOOL CALLBACK AwaitsRepaint(HWND child, LPARAM found) {
    if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

// Whether a part of the window or of a shown child of it is to be painted.
bool AwaitsRepaint(HWND window) {
    bool found = false;
    AwaitsRepaint(window, reinterpret_cast<LPARAM>(&found));
    EnumChildWindows(window, AwaitsRepaint, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Returns once the window's thread has been through its message loop (or at the deadline).
void RoundTrip(HWND window) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, Deadline, &result);
}

}  // namespace

void Settle(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    TPixels last;
    WaitFor([&] {
        if (AwaitsRepaint(window)) return false;
        RoundTrip(window);
        TPixels now = ScreenPixels(r);
        const bool same = now.Data == last.Data;
        last = std::move(now);
        return same;
    });
}

bool Activate(HWND window) {
    return WaitFor([&] {
        if (GetForegroundWindow() == window) return true;
        SetForegroundWindow(window);
        return false;
    });
}
