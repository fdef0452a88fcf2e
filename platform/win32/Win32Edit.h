// An edit field as a native EDIT control. Every typed character (WM_CHAR: keys, Ctrl combinations,
// an input method's characters and result strings) is offered to the component before the
// control inserts it; text that arrives otherwise (the context menu's Paste, Shift+Insert) is
// reported after the fact.
// Text set by the program is written with the change notification muted, so it never comes back.
#pragma once

#include <string>

#include "Win32Control.h"
#include "platform/Edit.h"

class TWin32EditPeer : public TWin32ControlPeer {
public:
    explicit TWin32EditPeer(TEdit& edit) : TWin32ControlPeer(edit), FEdit(edit) {}
    void Create(HWND parent, int id, UINT dpi) override;
    void TextChanged() override;
    void ColorChanged() override;
    void Command(WORD code) override;
    HBRUSH Colors(HDC dc) override;

protected:
    LRESULT Message(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void Typed(char32_t code, UINT msg, LPARAM lp);
    // Carries out what the component decided for a typed character with the control's own
    // handling of msg: an insertion, Backspace's deletion, or the key's native action.
    void Insert(TChar key, UINT msg, LPARAM lp);
    // An input method's result string, each character offered to the component as if typed.
    void Composed();
    std::string NativeText() const;

    TEdit& FEdit;
    bool FMuted = false;
    bool FComposing = false;  // an input method's composition is under way
    wchar_t FHighSurrogate = 0;
};
