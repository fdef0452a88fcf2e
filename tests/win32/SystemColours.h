// The system's colours set for a test, and given back after it.
#pragma once

#include <windows.h>

#include <iterator>
#include <string>

// The system colours of a high-contrast black desktop for as long as it lives, and the colours
// from before it given back after, whatever the test did. The windows of this process take them at
// once (WM_SYSCOLORCHANGE); Wine's other processes keep the colours they started with.
class THighContrastBlack {
public:
    THighContrastBlack() {
        for (std::size_t i = 0; i < std::size(Indices); ++i) FBefore[i] = GetSysColor(Indices[i]);
        SetSysColors(static_cast<int>(std::size(Indices)), Indices, Colours);
    }
    ~THighContrastBlack() { SetSysColors(static_cast<int>(std::size(Indices)), Indices, FBefore); }
    THighContrastBlack(const THighContrastBlack&) = delete;
    THighContrastBlack& operator=(const THighContrastBlack&) = delete;

    static constexpr int Indices[] = {COLOR_WINDOW,   COLOR_WINDOWTEXT, COLOR_BTNFACE,       COLOR_BTNTEXT,
                                      COLOR_GRAYTEXT, COLOR_HIGHLIGHT,  COLOR_HIGHLIGHTTEXT, COLOR_WINDOWFRAME};
    static constexpr COLORREF Colours[] = {RGB(0, 0, 0),     RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255),
                                           RGB(63, 242, 63), RGB(26, 235, 255),  RGB(0, 0, 0), RGB(255, 255, 255)};

private:
    COLORREF FBefore[std::size(Indices)]{};
};

// The desktop without its visual style for as long as it lives, for the programs started then, as a
// high-contrast theme has it: the controls are drawn in the system's colours, not in the style's.
// The setting from before is given back after.
class TVisualStyleOff {
public:
    TVisualStyleOff() {
        RegCreateKeyExW(HKEY_CURRENT_USER, Key, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &FKey,
                        nullptr);
        wchar_t value[16]{};
        DWORD size = sizeof value;
        FHad = RegQueryValueExW(FKey, Name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS;
        FBefore = value;
        Set(L"0");
    }
    ~TVisualStyleOff() {
        if (FHad) Set(FBefore.c_str());
        else RegDeleteValueW(FKey, Name);
        RegCloseKey(FKey);
    }
    TVisualStyleOff(const TVisualStyleOff&) = delete;
    TVisualStyleOff& operator=(const TVisualStyleOff&) = delete;

private:
    static constexpr const wchar_t* Key = L"Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager";
    static constexpr const wchar_t* Name = L"ThemeActive";
    void Set(const wchar_t* value) const {
        RegSetValueExW(FKey, Name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
    }
    HKEY FKey = nullptr;
    bool FHad = false;
    std::wstring FBefore;
};
