#include "Win32Form.h"

#include "Win32CheckBox.h"
#include "Win32ComboBox.h"
#include "Win32Dpi.h"
#include "Win32Edit.h"
#include "Win32GroupBox.h"
#include "Win32Label.h"
#include "Win32Placement.h"
#include "Win32Text.h"
#include "platform/ErrorBoundary.h"
#include "platform/TabOrder.h"

namespace {

const wchar_t* const FormClass = L"OrvantheCalcForm";
// Control IDs start above IDOK and IDCANCEL, which the dialog manager sends for Enter and Esc.
constexpr int FirstControlId = 100;

// A dialog's fixed frame: a caption and a close box, nothing to size, minimise or maximise.
constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = WS_EX_CONTROLPARENT | WS_EX_APPWINDOW | WS_EX_DLGMODALFRAME;

void RegisterFormClass(WNDPROC proc) {
    static bool registered = false;
    if (registered) return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The program's icon is resource 1.
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
    wc.hIconSm = static_cast<HICON>(LoadImageW(wc.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    wc.lpszClassName = FormClass;
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("cannot register the window class " + Narrow(FormClass));
    registered = true;
}

// The peer of each class of control; its control is made by Create.
class TWin32PeerFactory final : public TPeerFactory {
public:
    std::unique_ptr<TWin32ControlPeer> Made;  // by the last Make

    void Make(TLabel& c) override { Made = std::make_unique<TWin32LabelPeer>(c); }
    void Make(TGroupBox& c) override { Made = std::make_unique<TWin32GroupBoxPeer>(c); }
    void Make(TEdit& c) override { Made = std::make_unique<TWin32EditPeer>(c); }
    void Make(TComboBox& c) override { Made = std::make_unique<TWin32ComboBoxPeer>(c); }
    void Make(TCheckBox& c) override { Made = std::make_unique<TWin32CheckBoxPeer>(c); }
};

}  // namespace

TWin32FormPeer::TWin32FormPeer(TForm& form) : FForm(form) {
    RegisterFormClass(WindowProc);
    // Created hidden first: the DPI to size everything by is the one of the screen it is on.
    CreateWindowExW(FormExStyle, FormClass, Widen(form.Caption()).c_str(), FormStyle, CW_USEDEFAULT, CW_USEDEFAULT, 100,
                    100, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!FHandle) throw std::runtime_error("cannot create the window of " + form.Name());
    FDpi = DpiOf(FHandle);
    RECT r{};
    GetWindowRect(FHandle, &r);
    FitClient(r.left, r.top);
    try {
        CreateControls(form, FHandle);
    } catch (...) {
        // No half-made window stays behind, nor a component with a peer that is gone.
        Destroy();
        throw;
    }
    FBuilt = true;
}

TWin32FormPeer::~TWin32FormPeer() { Destroy(); }

void TWin32FormPeer::Destroy() {
    // The components outlive their native controls; none is to keep a peer that is gone.
    for (auto& peer : FPeers) peer->Control().SetPeer(nullptr);
    FPeers.clear();
    if (FHandle) DestroyWindow(FHandle);
}

void TWin32FormPeer::CreateControls(const TWinControl& parent, HWND parentHandle) {
    TWin32PeerFactory factory;
    for (TControl* c : NativeOrder(parent)) {
        FForm.MakePeer(*c, factory);
        std::unique_ptr<TWin32ControlPeer> peer = std::move(factory.Made);
        peer->Create(parentHandle, FirstControlId + static_cast<int>(FPeers.size()), FDpi);
        c->SetPeer(peer.get());
        const HWND handle = peer->Handle();
        FPeers.push_back(std::move(peer));
        if (auto* group = dynamic_cast<const TGroupBox*>(c)) CreateControls(*group, handle);
    }
}

void TWin32FormPeer::FitClient(int left, int top) {
    const int width = Scale(FForm.ClientWidth(), FDpi), height = Scale(FForm.ClientHeight(), FDpi);
    RECT r{0, 0, width, height};
    AdjustWindowRectForDpi(r, FormStyle, FormExStyle, FDpi);
    SetWindowPos(FHandle, nullptr, left, top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame actually drawn may differ from the one computed for the DPI (a system that
    // scales the caption differently): the client area is what must be exact.
    RECT client{};
    GetClientRect(FHandle, &client);
    if (client.right != width || client.bottom != height)
        SetWindowPos(FHandle, nullptr, 0, 0, r.right - r.left + width - client.right,
                     r.bottom - r.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32FormPeer::CaptionChanged() { SetWindowTextW(FHandle, Widen(FForm.Caption()).c_str()); }

void TWin32FormPeer::Show() {
    RECT r{};
    GetWindowRect(FHandle, &r);
    const POINT p = CentredOnWorkArea(FHandle, r.right - r.left, r.bottom - r.top);
    SetWindowPos(FHandle, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(FHandle, SW_SHOWNORMAL);
    UpdateWindow(FHandle);
    const std::vector<TControl*> tabs = TabSequence(FForm);
    if (!tabs.empty())
        if (auto* first = dynamic_cast<TWin32ControlPeer*>(tabs.front()->Peer())) SetFocus(first->Handle());
}

void TWin32FormPeer::DpiChanged(UINT dpi, const RECT& suggested) {
    FDpi = dpi;
    FitClient(suggested.left, suggested.top);
    for (auto& peer : FPeers) peer->ApplyDpi(dpi);
    InvalidateRect(FHandle, nullptr, TRUE);
}

LRESULT CALLBACK TWin32FormPeer::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<TWin32FormPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (msg == WM_NCCREATE) {
        self = static_cast<TWin32FormPeer*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        self->FHandle = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
    LRESULT result = 0;
    Guarded([&] { result = self->Message(msg, wp, lp); });
    return result;
}

LRESULT TWin32FormPeer::Message(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (TWin32ControlPeer::Reflect(msg, wp, lp, result)) return result;
    switch (msg) {
        case WM_ERASEBKGND: {
            RECT r{};
            GetClientRect(FHandle, &r);
            FillRect(reinterpret_cast<HDC>(wp), &r, BrushOf(FForm.Color()));
            return 1;
        }
        case WM_ACTIVATE:
            // A plain window does not keep its focused control across deactivation (a dialog,
            // the error box, another program): keep it here and give it back.
            if (LOWORD(wp) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                if (focus && IsChild(FHandle, focus)) FFocus = focus;
            } else if (FFocus && IsWindow(FFocus) && !HIWORD(wp)) {
                SetFocus(FFocus);
                return 0;
            }
            return DefWindowProcW(FHandle, msg, wp, lp);
        case WM_COMMAND:
            // IDOK and IDCANCEL from Enter and Esc: the window has no such buttons, so nothing.
            return 0;
        case WM_SYSCOLORCHANGE:
        case WM_THEMECHANGED:
            // The system's colours changed: the controls are told too (a list's drop-down keeps
            // its own brushes), and every text is drawn again on the new grounds.
            for (const auto& peer : FPeers) SendMessageW(peer->Handle(), msg, wp, lp);
            RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
            return DefWindowProcW(FHandle, msg, wp, lp);
        case WM_DPICHANGED: DpiChanged(LOWORD(wp), *reinterpret_cast<const RECT*>(lp)); return 0;
        case WM_DESTROY:
            // The program has one window: closing it ends the message loop, and the program. A
            // window that could not be made whole ends nothing: the error box is yet to show.
            if (FBuilt) PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY: {
            const HWND hwnd = FHandle;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            FHandle = nullptr;
            return DefWindowProcW(hwnd, msg, wp, lp);
        }
        default: return DefWindowProcW(FHandle, msg, wp, lp);
    }
}
