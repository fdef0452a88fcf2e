#include "Win32Edit.h"

#include <imm.h>

#include "Win32Text.h"

void TWin32EditPeer::Create(HWND parent, int id, UINT dpi) {
    const DWORD style = ES_AUTOHSCROLL | WS_TABSTOP | (FEdit.ReadOnly() ? ES_READONLY : 0);
    FMuted = true;
    CreateHandle(parent, id, dpi, L"EDIT", style, WS_EX_CLIENTEDGE, Widen(FEdit.Text()).c_str());
    // The control would cut a typed or pasted text at 30,000 characters; the component keeps any
    // length, and a long text must reach the conversion (and its error) whole.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
    FMuted = false;
}

std::string TWin32EditPeer::NativeText() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

void TWin32EditPeer::TextChanged() {
    FMuted = true;
    SetWindowTextW(Handle(), Widen(FEdit.Text()).c_str());
    FMuted = false;
}

// WM_CTLCOLOREDIT reads the colour from the component: a repaint shows it.
void TWin32EditPeer::ColorChanged() {
    if (Handle()) InvalidateRect(Handle(), nullptr, TRUE);
}

void TWin32EditPeer::Command(WORD code) {
    if (code == EN_CHANGE && !FMuted && !FComposing) FEdit.UserEdited(NativeText());
}

HBRUSH TWin32EditPeer::Colors(HDC dc) {
    // Editable and read-only fields alike: the component's font colour on its own colour.
    SetTextColor(dc, InkOf(FEdit.Font().Color(), FEdit.Color()));
    SetBkColor(dc, ColorRefOf(FEdit.Color()));
    return BrushOf(FEdit.Color());
}

LRESULT TWin32EditPeer::Message(UINT msg, WPARAM wp, LPARAM lp) {
    // While an input method composes, the control may show the composition in its text: that is
    // nothing typed yet, and is not reported.
    if (msg == WM_IME_STARTCOMPOSITION) {
        FComposing = true;
        return Default(msg, wp, lp);
    }
    if (msg == WM_IME_ENDCOMPOSITION) {
        const LRESULT result = Default(msg, wp, lp);
        FComposing = false;
        return result;
    }
    // The composition's result string: the control would insert it itself, past the filter. It
    // takes its composition out of the text instead (the composition string is empty once there
    // is a result), and the result is typed character by character.
    if (msg == WM_IME_COMPOSITION && (lp & GCS_RESULTSTR)) {
        FMuted = true;
        Default(msg, wp, GCS_COMPSTR);
        FMuted = false;
        Composed();
        return 0;
    }
    // An input method's characters may come as WM_IME_CHAR, which the control would insert itself.
    if (msg != WM_CHAR && msg != WM_IME_CHAR) return Default(msg, wp, lp);
    const auto unit = static_cast<wchar_t>(wp);
    // A character beyond the BMP arrives as two WM_CHARs; the component sees the code point once.
    if (IsHighSurrogate(unit)) {
        FHighSurrogate = unit;
        return 0;
    }
    if (IsLowSurrogate(unit)) {
        if (!FHighSurrogate) return 0;
        const char32_t code = CodePointOf(FHighSurrogate, unit);
        FHighSurrogate = 0;
        Typed(code, msg, lp);
        return 0;
    }
    FHighSurrogate = 0;
    Typed(unit, msg, lp);
    return 0;
}

void TWin32EditPeer::Typed(char32_t code, UINT msg, LPARAM lp) {
    const TKeyAction action = FEdit.UserKey(code);
    if (action.Kind != TKeyAction::Nothing) Insert(action.Key, msg, lp);
}

void TWin32EditPeer::Insert(TChar key, UINT msg, LPARAM lp) {
    if (!Handle()) return;
    // The control's own handling of the character does what the component decided: it inserts
    // the character, deletes for 8, or does its control code's action; the whole insertion is one
    // edit, reported once.
    FMuted = true;
    for (wchar_t u : CodePointToUtf16(key)) Default(msg, u, lp);
    FMuted = false;
    if (Handle()) FEdit.UserEdited(NativeText());
}

void TWin32EditPeer::Composed() {
    HIMC context = ImmGetContext(Handle());
    if (!context) return;
    const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
    std::wstring result(bytes > 0 ? static_cast<std::size_t>(bytes) / sizeof(wchar_t) : 0, L'\0');
    if (!result.empty()) ImmGetCompositionStringW(context, GCS_RESULTSTR, result.data(), static_cast<DWORD>(bytes));
    ImmReleaseContext(Handle(), context);
    // Each character as the keyboard would type it, through the filter one by one.
    FEdit.UserKeyPresses(CodePoints(result), [&](const TKeyAction& action) { Insert(action.Key, WM_CHAR, 1); });
}
