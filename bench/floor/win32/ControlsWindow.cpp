// Floor: the calculator's window without the program: every control its layout lists (group
// boxes, labels, edit fields, lists, the check box) made directly as a Win32 control in its
// parent, at its place and size, with its text, entries, state and the calculator's fonts, the
// initial level focused. Drawn as the calculator draws them (group boxes and fields on their
// colours, captions beneath the controls that overlap them); nothing is reported or decided:
// typing edits the field and nothing else.
#include <map>
#include <string>
#include <vector>

#include "FloorWindow.h"
#include "platform/win32/Win32Text.h"
#include "ui/Unit1.h"

namespace {

using floorwin::Scale;

// A font of the layout at the window's DPI, as the calculator asks Windows for it.
HFONT FontOf(const TFontDesc& desc, UINT dpi) {
    LOGFONTW lf{};  // default precision, quality and pitch
    lf.lfHeight = -Scale(desc.Height, dpi);
    lf.lfWeight = desc.Bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = desc.Charset == TFontCharset::Ansi ? ANSI_CHARSET : DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, Widen(desc.Name).c_str(), LF_FACESIZE);
    return CreateFontIndirectW(&lf);
}

// The colours the calculator gives its fields: a read-only edit field on the field colour as the
// editable ones, a closed list on the window's.
bool FieldColours(UINT msg, WPARAM wp, LPARAM lp, LRESULT& brush) {
    if (msg != WM_CTLCOLORSTATIC && msg != WM_CTLCOLOREDIT) return false;
    wchar_t name[16];
    GetClassNameW(reinterpret_cast<HWND>(lp), name, 16);
    const bool edit = lstrcmpiW(name, L"Edit") == 0, list = lstrcmpiW(name, L"ComboBox") == 0;
    if (!(msg == WM_CTLCOLORSTATIC ? edit : list)) return false;
    const int colour = edit ? COLOR_WINDOW : COLOR_BTNFACE;
    SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(colour));
    brush = reinterpret_cast<LRESULT>(GetSysColorBrush(colour));
    return true;
}

WNDPROC ButtonProc = nullptr;

// A group box draws only its frame and caption: inside it, the window's colour.
LRESULT CALLBACK GroupBoxProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT brush = 0;
    if (FieldColours(msg, wp, lp, brush)) return brush;
    if (msg == WM_ERASEBKGND) {
        RECT r{};
        GetClientRect(w, &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    return CallWindowProcW(ButtonProc, w, msg, wp, lp);
}

struct TNativeControl {
    const wchar_t* Class;
    DWORD Style, ExStyle;
    std::wstring Text;
};

TNativeControl Native(const TComponentDesc& d) {
    using K = TComponentKind;
    switch (d.Kind) {
        case K::Label: return {L"STATIC", SS_LEFT | SS_NOPREFIX | WS_CLIPSIBLINGS, 0, Widen(d.Caption)};
        case K::GroupBox: return {L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, Widen(d.Caption)};
        case K::Edit:
            return {L"EDIT", static_cast<DWORD>(ES_AUTOHSCROLL | WS_TABSTOP | (d.ReadOnly ? ES_READONLY : 0)),
                    WS_EX_CLIENTEDGE, Widen(d.Text)};
        case K::ComboBox: return {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, L""};
        case K::CheckBox: return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, Widen(d.Caption)};
        case K::XPManifest: break;
    }
    return {nullptr, 0, 0, L""};
}

// A closed list exactly its layout height, and its entries open below it at theirs.
void FitList(HWND list, const TComponentDesc& d, UINT dpi) {
    const int height = Scale(d.Height, dpi), entry = Scale(d.ItemHeight, dpi);
    SendMessageW(list, CB_SETITEMHEIGHT, 0, entry);
    SetWindowPos(list, nullptr, 0, 0, Scale(d.Width, dpi),
                 height + static_cast<int>(d.Items.size()) * entry + Scale(4, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The selection field's height as the box measures itself, until it has the layout's.
    auto field = SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        RECT r{};
        GetWindowRect(list, &r);
        if (r.bottom - r.top == height) break;
        field += height - (r.bottom - r.top);
        SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    }
}

LRESULT CALLBACK WindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT brush = 0;
    if (FieldColours(msg, wp, lp, brush)) return brush;
    return floorwin::DefaultProc(w, msg, wp, lp);
}

}  // namespace

int main() {
    const TFormDesc& layout = Form1Layout;
    HWND w = floorwin::CreateFloorWindow(L"Controls window", WindowProc, layout.ClientWidth, layout.ClientHeight);
    if (!w) return 1;
    const UINT dpi = GetDpiForWindow(w);
    std::map<std::string, HWND> made{{layout.Name, w}};
    HWND first = nullptr;
    std::vector<HWND> labels;
    int id = 100;
    for (const TComponentDesc& d : layout.Components) {
        const TNativeControl n = Native(d);
        if (!n.Class) continue;
        HWND c =
            CreateWindowExW(n.ExStyle, n.Class, n.Text.c_str(), WS_CHILD | WS_VISIBLE | n.Style, Scale(d.Left, dpi),
                            Scale(d.Top, dpi), Scale(d.Width, dpi), Scale(d.Height, dpi), made.at(d.Parent),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), GetModuleHandleW(nullptr), nullptr);
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(d.ParentFont ? layout.Font : d.Font, dpi)), FALSE);
        if (d.Kind == TComponentKind::GroupBox) {
            const auto proc = reinterpret_cast<LONG_PTR>(GroupBoxProc);
            ButtonProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(c, GWLP_WNDPROC, proc));
        }
        if (d.Kind == TComponentKind::ComboBox) {
            for (const std::string& item : d.Items)
                SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
            FitList(c, d, dpi);
            SendMessageW(c, CB_SETCURSEL, static_cast<WPARAM>(d.ItemIndex), 0);
        }
        if (d.Kind == TComponentKind::CheckBox)
            SendMessageW(c, BM_SETCHECK, d.Checked ? BST_CHECKED : BST_UNCHECKED, 0);
        if (d.Kind == TComponentKind::Label) labels.push_back(c);
        if (d.Name == "Edit1") first = c;
        made[d.Name] = c;
    }
    // A caption lies beneath the controls that overlap it, and is not drawn over them.
    for (HWND label : labels) SetWindowPos(label, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(w, SW_SHOWNORMAL);
    SetFocus(first);
    return floorwin::RunLoop();
}
