/*
 * Sorts a dialog's child windows into message, icon, buttons and the rest, and turns that into
 * text for failure messages or a named system icon. ReadDialog takes one pass over the children,
 * and Describe runs it afresh for each handle. IconShown instead needs a TDialog already read,
 * since it compares the screen pixels of its IconItem with system icons drawn off-screen.
 */
#include "Dialog.h"

#include "Calculator.h"
#include "Program.h"

namespace {

// Window class names ignore case, so "BUTTON" matches "Button" too.
bool IsClass(HWND h, const char* name) { return lstrcmpiA(ClassOf(h).c_str(), name) == 0; }

// The type is a number within the masked bits, not a flag, so it is compared whole.
bool ShowsIcon(HWND item) { return (GetWindowLongPtrW(item, GWL_STYLE) & SS_TYPEMASK) == SS_ICON; }

// Whether the pixels are the icon drawn at their size on the background they start with.
bool SameAs(const TPixels& shown, LPCWSTR icon) {
    // The corner pixel must be background, not icon. Pixels hold red highest but a COLORREF holds
    // it lowest, so 0x00F0C8A0 is taken apart into RGB(0xF0, 0xC8, 0xA0).
    const DWORD back = shown.At(0, 0);
    TCanvas canvas(shown.Width, shown.Height, RGB(back >> 16, (back >> 8) & 0xFF, back & 0xFF));
    DrawIconEx(canvas.Dc(), 0, 0, LoadIconW(nullptr, icon), shown.Width, shown.Height, 0, nullptr, DI_NORMAL);
    return canvas.Pixels().Data == shown.Data;
}

}  // namespace

TDialog ReadDialog(HWND dialog) {
    TDialog d;
    d.Handle = dialog;
    d.Caption = TextOf(dialog);
    for (HWND item : ChildrenInZOrder(dialog)) {
        const bool visible = IsWindowVisible(item) != FALSE;
        const std::string text = TextOf(item);
        // Once IconItem is set, a further icon static fails both static branches and lands in
        // Others.
        if (visible && IsClass(item, "Static") && ShowsIcon(item) && !d.IconItem) {
            d.IconItem = item;
        } else if (visible && IsClass(item, "Static") && !ShowsIcon(item) && !text.empty() && !d.TextItem) {
            d.TextItem = item;
            d.Text = text;
        } else if (visible && IsClass(item, "Button")) {
            d.Buttons.push_back(item);
            d.ButtonTexts.push_back(text);
        } else {
            d.Others.push_back(ClassOf(item) + " \"" + text + "\"" + (visible ? "" : " hidden"));
        }
    }
    return d;
}

std::string Describe(const std::vector<HWND>& dialogs) {
    // A long message by its ends (its bytes counted).
    const auto shortened = [](const std::string& s) {
        // 200 bytes stay whole; 201 become the first 80, "...", the last 40 and " (201 bytes)".
        return s.size() <= 200
                   ? s
                   : s.substr(0, 80) + "..." + s.substr(s.size() - 40) + " (" + std::to_string(s.size()) + " bytes)";
    };
    std::string text;
    for (HWND h : dialogs) {
        const TDialog d = ReadDialog(h);
        text += (text.empty() ? "" : "; ") + ("\"" + d.Caption + "\": \"" + shortened(d.Text) + "\"") +
                (IsWindowVisible(h) ? "" : " (not shown yet)");
    }
    return text;
}

TDialogIcon IconShown(const TDialog& dialog) {
    if (!dialog.IconItem) return TDialogIcon::None;
    const TPixels shown = ClientPixels(dialog.IconItem);
    // SameAs reads pixel (0, 0), so an empty picture must not reach it.
    if (shown.Data.empty()) return TDialogIcon::Other;
    const struct {
        LPCWSTR Id;
        TDialogIcon Icon;
    } system[] = {{IDI_HAND, TDialogIcon::Stop},
                  {IDI_EXCLAMATION, TDialogIcon::Exclamation},
                  {IDI_ASTERISK, TDialogIcon::Information},
                  {IDI_QUESTION, TDialogIcon::Question}};
    for (const auto& s : system)
        if (SameAs(shown, s.Id)) return s.Icon;
    return TDialogIcon::Other;
}

std::ostream& operator<<(std::ostream& out, TDialogIcon icon) {
    switch (icon) {
        case TDialogIcon::None: return out << "no icon";
        case TDialogIcon::Stop: return out << "the stop icon";
        case TDialogIcon::Exclamation: return out << "the exclamation icon";
        case TDialogIcon::Information: return out << "the information icon";
        case TDialogIcon::Question: return out << "the question icon";
        case TDialogIcon::Other: return out << "an icon not the system's";
    }
    return out << "?";
}
