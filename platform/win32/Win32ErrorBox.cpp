#include "Win32ErrorBox.h"

#include "Win32Text.h"

void ShowWin32ErrorBox(HWND owner, const std::string& caption, const std::string& text) {
    MessageBoxW(owner, Widen(text).c_str(), Widen(caption).c_str(), MB_ICONSTOP | MB_OK);
}
