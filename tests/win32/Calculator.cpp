/*
 * Finds the controls of the running window by where they stand, and reads back what the screen
 * shows. A TCalculator walks the window tree once, in its constructor, matching what it meets
 * against ExpectedControls; later lookups use the handles found then. Pictures take one path:
 * ScreenPixels copies a screen rectangle into a TCanvas, whose Pixels gives a TPixels for
 * InkColours to count or SavePicture to write out.
 */
#include "Calculator.h"

#include <fstream>

#include "platform/win32/Win32Graphics.h"

const char* const Title = "Orvanthe经验计算器(110级版)";

// Parent must repeat the Name of another row, or "Form1" for the window itself: the walk compares
// it with the name it gave the enclosing control. Text plays no part in that match.
const std::vector<TExpectedControl> ExpectedControls = {
    {"Label3", "Static", "Form1", 440, 96, 68, 16, "倍数修正"},
    {"GroupBox1", "Button", "Form1", 8, 8, 513, 69, "经验计算"},
    {"Label1", "Static", "GroupBox1", 144, 28, 80, 16, "初始等级："},
    {"Label2", "Static", "GroupBox1", 288, 28, 80, 16, "目标等级："},
    {"Edit2", "Edit", "GroupBox1", 360, 24, 73, 24, "110"},
    {"Edit1", "Edit", "GroupBox1", 216, 24, 57, 24, "0"},
    {"ComboBox1", "ComboBox", "GroupBox1", 8, 24, 129, 24, "人物升级经验"},
    {"CheckBox1", "Button", "GroupBox1", 440, 28, 65, 17, "1.5倍"},
    {"GroupBox2", "Button", "Form1", 8, 88, 201, 65, "经验消耗："},
    {"Edit3", "Edit", "GroupBox2", 40, 24, 121, 24, "0"},
    {"GroupBox3", "Button", "Form1", 224, 88, 201, 65, "信誉消耗："},
    {"Edit4", "Edit", "GroupBox3", 40, 24, 121, 24, "0"},
    {"ComboBox2", "ComboBox", "Form1", 432, 120, 89, 24, "×1"},
    // Screen readers' live region: no extent, and empty until something is said.
    {"Announcer", "Static", "Form1", 0, 0, 0, 0, ""},
};

// The size is scaled apart from the position, so a right edge is Px(Left) + Px(Width), which
// rounding can make differ from Px(Left + Width).
RECT ExpectedPlace(const TExpectedControl& c) {
    return {Px(c.Left), Px(c.Top), Px(c.Left) + Px(c.Width), Px(c.Top) + Px(c.Height)};
}

namespace {

// Windows compares window class names without regard to case, so "EDIT" and "Edit" are one class.
bool SameClass(const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) == 0; }

void Walk(HWND parent, const std::string& parentName, std::map<std::string, HWND>& byName,
          std::vector<TSeenControl>& unexpected) {
    for (HWND h : ChildrenInZOrder(parent)) {
        const RECT place = PlaceOf(h);
        const std::string cls = ClassOf(h);
        std::string name;
        for (const TExpectedControl& c : ExpectedControls) {
            const RECT expected = ExpectedPlace(c);
            if (c.Parent == parentName && SameClass(c.Class, cls) && EqualRect(&place, &expected)) name = c.Name;
        }
        if (name.empty()) unexpected.push_back({cls, parentName, TextOf(h), place});
        else byName[name] = h;
        // Rows are tied to a parent's name, so the walk goes no deeper below a control that
        // matched none.
        if (!name.empty()) Walk(h, name, byName, unexpected);
    }
}

}  // namespace

TCalculator::TCalculator(HWND window) { Walk(window, "Form1", FByName, FUnexpected); }

HWND TCalculator::operator[](const std::string& name) const {
    auto it = FByName.find(name);
    return it == FByName.end() ? nullptr : it->second;
}

TCanvas::TCanvas(int width, int height, COLORREF fill) : FWidth(width), FHeight(height) {
    HDC screen = GetDC(nullptr);
    FDc = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader = TopDownBitmapHeader(width, height);
    void* bits = nullptr;
    FBitmap = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    // These bits belong to FBitmap and last only as long as it does.
    FBits = static_cast<const DWORD*>(bits);
    ReleaseDC(nullptr, screen);
    FOld = SelectObject(FDc, FBitmap);
    HBRUSH brush = CreateSolidBrush(fill);
    RECT all{0, 0, width, height};
    FillRect(FDc, &all, brush);
    DeleteObject(brush);
    SetBkMode(FDc, TRANSPARENT);
}

TCanvas::~TCanvas() {
    // GDI does not delete a bitmap that is still selected into a device context, so the old one
    // goes back first.
    SelectObject(FDc, FOld);
    DeleteObject(FBitmap);
    DeleteDC(FDc);
}

TPixels TCanvas::Pixels() const {
    // GDI may batch drawing calls; without the flush the bits could lack the latest ones.
    GdiFlush();
    TPixels p;
    p.Width = FWidth;
    p.Height = FHeight;
    p.Data.resize(static_cast<std::size_t>(FWidth * FHeight));
    for (std::size_t i = 0; i < p.Data.size(); ++i) p.Data[i] = FBits[i] & 0xFFFFFF;
    return p;
}

TPixels ScreenPixels(const RECT& r) {
    TCanvas canvas(r.right - r.left, r.bottom - r.top, RGB(0, 0, 0));
    HDC screen = GetDC(nullptr);
    // The source is the screen, not a window, so anything lying over the rectangle is in the
    // picture.
    BitBlt(canvas.Dc(), 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    return canvas.Pixels();
}

TPixels ClientPixels(HWND h) { return ScreenPixels(ClientOnScreen(h)); }

// The background must be in Rgb's order: red is 0xFF0000 there but 0x0000FF from the RGB macro.
std::map<DWORD, int> InkColours(const TPixels& pixels, DWORD background) {
    std::map<DWORD, int> ink;
    for (DWORD c : pixels.Data)
        if (c != background) ++ink[c];
    return ink;
}

void SaveScreenshot(HWND window, const std::string& name) {
    if (!GetEnvironmentVariableA("ORV_ARTIFACTS", nullptr, 0)) return;
    Settle(window);
    RECT r{};
    GetWindowRect(window, &r);
    SavePicture(ScreenPixels(r), name);
}

void SavePicture(const TPixels& p, const std::string& name) {
    char dir[MAX_PATH]{};
    if (!GetEnvironmentVariableA("ORV_ARTIFACTS", dir, MAX_PATH)) return;
    // BMP rows fill whole groups of 4 bytes: 5 pixels take 15 bytes and are padded to 16, while 4
    // pixels take 12 and stay 12.
    const int stride = (p.Width * 3 + 3) & ~3;
    BITMAPFILEHEADER fh{};
    BITMAPINFOHEADER ih{};
    ih.biSize = sizeof ih;
    ih.biWidth = p.Width;
    ih.biHeight = p.Height;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    ih.biSizeImage = static_cast<DWORD>(stride * p.Height);
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + ih.biSizeImage;
    std::string folder = dir;
#if defined(__i386__)
    // The 32-bit program's pictures go beside the 64-bit one's, in a folder of their own.
    folder += "\\i686";
    CreateDirectoryA(folder.c_str(), nullptr);
#endif
    std::ofstream out(folder + "\\" + name + ".bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(&fh), sizeof fh);
    out.write(reinterpret_cast<const char*>(&ih), sizeof ih);
    std::vector<char> row(static_cast<std::size_t>(stride), 0);
    // A positive biHeight means the bottom row comes first in the file.
    for (int y = p.Height - 1; y >= 0; --y) {
        for (int x = 0; x < p.Width; ++x) {
            const DWORD c = p.At(x, y);
            row[static_cast<std::size_t>(x * 3)] = static_cast<char>(c & 0xFF);
            row[static_cast<std::size_t>(x * 3 + 1)] = static_cast<char>((c >> 8) & 0xFF);
            row[static_cast<std::size_t>(x * 3 + 2)] = static_cast<char>((c >> 16) & 0xFF);
        }
        out.write(row.data(), stride);
    }
}
