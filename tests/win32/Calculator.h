// The calculator's window as a user sees it: what each control is, where it stands and what it
// shows, written down here independently of the program's layout data, and the controls of the
// running program found by it.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "Program.h"

extern const char* const Title;

struct TExpectedControl {
    std::string Name, Class, Parent;
    int Left, Top, Width, Height;  // at 96 DPI, relative to the parent's client area
    std::string Text;
};
extern const std::vector<TExpectedControl> ExpectedControls;

// What a control shows: enough to compare it with its expected entry.
struct TSeenControl {
    std::string Class, Parent, Text;
    RECT Place;
};

// Every control of the running window, by the name of the expected control at its place.
class TCalculator {
public:
    explicit TCalculator(HWND window);
    HWND operator[](const std::string& name) const;
    // Controls whose class, parent and place match no expected control.
    const std::vector<TSeenControl>& Unexpected() const { return FUnexpected; }

private:
    std::map<std::string, HWND> FByName;
    std::vector<TSeenControl> FUnexpected;
};

// The expected place of a control at the test DPI.
RECT ExpectedPlace(const TExpectedControl& c);

// Pixels of a window's client area as they are on the screen, as 0x00RRGGBB.
struct TPixels {
    int Width = 0, Height = 0;
    std::vector<DWORD> Data;
    DWORD At(int x, int y) const { return Data[static_cast<std::size_t>(y * Width + x)]; }
};
TPixels ScreenPixels(const RECT& screen);
// An off-screen picture of width x height filled with fill, to draw on with GDI (text drawn
// transparently) and read back.
class TCanvas {
public:
    TCanvas(int width, int height, COLORREF fill);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    HDC Dc() const { return FDc; }
    TPixels Pixels() const;

private:
    int FWidth, FHeight;
    HDC FDc = nullptr;
    HBITMAP FBitmap = nullptr;
    HGDIOBJ FOld = nullptr;
    const DWORD* FBits = nullptr;
};
TPixels ClientPixels(HWND h);
inline DWORD Rgb(int r, int g, int b) { return static_cast<DWORD>(r << 16 | g << 8 | b); }
// The colours other than background in an area, with their counts.
std::map<DWORD, int> InkColours(const TPixels& pixels, DWORD background);
// Saves a window as it is on the screen to a 24-bit BMP in $ORV_ARTIFACTS (when set).
void SaveScreenshot(HWND window, const std::string& name);
// Saves pixels the same way, as name.bmp.
void SavePicture(const TPixels& pixels, const std::string& name);
