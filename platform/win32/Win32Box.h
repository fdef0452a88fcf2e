// What the program's own modal dialogs (the message dialog, the error box) have in common: an
// empty in-memory template whose controls are made and laid out in pixels for the dialog's DPI at
// WM_INITDIALOG, text measured as a static draws it, and the frame sized round a client area and
// placed. It lays out nothing itself: each dialog decides where its controls go.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Runs a modal dialog of class "#32770" (caption, close box, modal frame) owned by owner, which
// is disabled until it closes; state reaches proc as the WM_INITDIALOG lParam. What EndDialog
// gave, or DialogFailed when the dialog could not be made.
INT_PTR RunWin32Box(HWND owner, DLGPROC proc, void* state);
// What RunWin32Box returns for a dialog the system could not make, and what a dialog's
// procedure ends it with when it cannot make its controls: the caller then shows the text in the
// system's message box instead.
constexpr INT_PTR DialogFailed = -1;

// A child control of the dialog, its place set later by the layout; throws when it cannot be made.
HWND CreateDialogItem(HWND dialog, const wchar_t* className, const wchar_t* text, DWORD style, int id,
                      DWORD exStyle = 0);

// The size text takes in font, drawn with the DrawText format (DT_CALCRECT is added) and broken
// into lines no wider than width when the format has DT_WORDBREAK: at least what DrawText
// measures, and wide and high enough for all the ink it draws in an area of that size.
SIZE MeasureText(HWND window, HFONT font, std::wstring_view text, UINT format, int width = 0);

// text broken into lines (the DrawText format, with DT_WORDBREAK) so that all the ink it draws
// lies within width: the width it is broken at (width itself where the font draws no wider than
// it advances) and the height its lines take.
SIZE WrapWithin(HWND window, HFONT font, std::wstring_view text, UINT format, int width);

// Width of the caption's text in the system's caption font, with room for the close box, so that
// the title shows whole.
int CaptionWidth(HWND dialog, const std::wstring& caption, UINT dpi);

// Sizes the dialog's frame round a client area of width x height at its DPI, and places it:
// centred on its monitor's work area, or centred over owner and then moved as little as needed to
// lie wholly inside the owner's monitor's work area.
enum class TDialogPlace { MonitorCentre, OverOwner };
void PlaceDialog(HWND dialog, int width, int height, TDialogPlace place, HWND owner = nullptr);

// Handles WM_COMMAND for a dialog whose only answer is OK: its button, Enter, Esc and the close box
// all close it. True when the command was one of them.
bool CloseOnCommand(HWND dialog, WPARAM wp);
