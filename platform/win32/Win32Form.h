// A form as a top-level window with the peers of all its controls, created in native order so
// that z-order, the dialog manager's Tab order and the tab order of the components agree, each
// label just before the field it names. It sizes the client area to the form's at the window's
// DPI, centres itself, and rescales everything when the window's DPI changes. Closing the window
// ends the message loop.
#pragma once

#include <memory>
#include <vector>

#include "Win32Control.h"
#include "platform/Form.h"

class TWin32FormPeer : public TFormPeer {
public:
    explicit TWin32FormPeer(TForm& form);
    ~TWin32FormPeer() override;
    TWin32FormPeer(const TWin32FormPeer&) = delete;
    TWin32FormPeer& operator=(const TWin32FormPeer&) = delete;

    HWND Handle() const { return FHandle; }
    void CaptionChanged() override;
    // Shows the window, centred, with focus on the first control in tab order.
    void Show();

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT Message(UINT msg, WPARAM wp, LPARAM lp);
    void CreateControls(const TWinControl& parent, HWND parentHandle);
    void Destroy();
    // Places the window at left, top with the form's client area at the window's DPI.
    void FitClient(int left, int top);
    void DpiChanged(UINT dpi, const RECT& suggested);

    TForm& FForm;
    HWND FHandle = nullptr;
    UINT FDpi = 96;
    bool FBuilt = false;    // every control made
    HWND FFocus = nullptr;  // the control that had focus when the window was last deactivated
    std::vector<std::unique_ptr<TWin32ControlPeer>> FPeers;
};
