// The program's icon as the system draws it (title bar, task bar, Explorer all draw it the same
// way): on any background, the background shows unchanged wherever the picture is transparent.
#include <gtest/gtest.h>

#include <algorithm>

#include "Calculator.h"
#include "platform/win32/Win32Graphics.h"

namespace {

constexpr int Size = 32;

// Draws icon with DrawIconEx on a 32 x 32 area filled with background, and reads the pixels back.
TPixels Drawn(HICON icon, COLORREF background) {
    TCanvas canvas(Size, Size, background);
    DrawIconEx(canvas.Dc(), 0, 0, icon, Size, Size, 0, nullptr, DI_NORMAL);
    return canvas.Pixels();
}

// The icon's AND mask, one flag a pixel, top row first: true where the picture is transparent.
std::vector<bool> MaskOf(HICON icon) {
    ICONINFO info{};
    EXPECT_TRUE(GetIconInfo(icon, &info));
    std::vector<bool> mask(Size * Size);
    struct {
        BITMAPINFOHEADER Header;
        RGBQUAD Colours[2];
    } bi{};
    bi.Header = TopDownBitmapHeader(Size, Size);
    std::vector<DWORD> bits(Size * Size);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDIBits(screen, info.hbmMask, 0, Size, bits.data(), reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS),
              Size);
    ReleaseDC(nullptr, screen);
    for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = (bits[i] & 0xFFFFFF) != 0;
    DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    return mask;
}

TEST(Icon, BackgroundShowsUnchangedWhereThePictureIsTransparent) {
    HMODULE program =
        LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr) << "cannot open OrvantheCalc.exe";
    auto icon = static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON, Size, Size, 0));
    ASSERT_NE(icon, nullptr) << "no icon 1";
    const std::vector<bool> mask = MaskOf(icon);
    const int transparent = static_cast<int>(std::count(mask.begin(), mask.end(), true));
    ASSERT_GT(transparent, 0) << "the icon has no transparent pixel";
    ASSERT_LT(transparent, Size * Size) << "the icon has no picture";

    const COLORREF backgrounds[] = {RGB(255, 0, 255), RGB(0, 160, 96)};
    std::vector<TPixels> drawn;
    for (COLORREF back : backgrounds) {
        SCOPED_TRACE(back);
        drawn.push_back(Drawn(icon, back));
        const DWORD expected = Rgb(GetRValue(back), GetGValue(back), GetBValue(back));
        int tinted = 0, hidden = 0;
        for (int i = 0; i < Size * Size; ++i) {
            if (mask[static_cast<std::size_t>(i)] && drawn.back().Data[static_cast<std::size_t>(i)] != expected)
                ++tinted;
            if (!mask[static_cast<std::size_t>(i)] && drawn.back().Data[static_cast<std::size_t>(i)] == expected)
                ++hidden;
        }
        EXPECT_EQ(tinted, 0) << "transparent pixels that do not show the background";
        EXPECT_LT(hidden, Size * Size - transparent) << "no picture drawn";
    }
    // The picture itself is opaque: the same on either background.
    int differing = 0;
    for (int i = 0; i < Size * Size; ++i)
        if (!mask[static_cast<std::size_t>(i)] &&
            drawn[0].Data[static_cast<std::size_t>(i)] != drawn[1].Data[static_cast<std::size_t>(i)])
            ++differing;
    EXPECT_EQ(differing, 0) << "picture pixels that change with the background";

    // Both drawings side by side, four times their size, to look at.
    TPixels sheet;
    constexpr int Zoom = 4;
    sheet.Width = 2 * Size * Zoom;
    sheet.Height = Size * Zoom;
    sheet.Data.resize(static_cast<std::size_t>(sheet.Width * sheet.Height));
    for (int y = 0; y < sheet.Height; ++y)
        for (int x = 0; x < sheet.Width; ++x)
            sheet.Data[static_cast<std::size_t>(y * sheet.Width + x)] =
                drawn[static_cast<std::size_t>(x / (Size * Zoom))].At(x % (Size * Zoom) / Zoom, y / Zoom);
    SavePicture(sheet, "icon-on-backgrounds");
    DestroyIcon(icon);
    FreeLibrary(program);
}

}  // namespace
