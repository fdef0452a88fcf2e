// Colours and fonts as the components hold them. Drawing is the backends' business.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// 0x00BBGGRR for a plain colour; with SystemColorFlag set, the low byte is the index of one of the
// system's colours, which each backend resolves to its desktop's own value.
using TColor = std::uint32_t;

inline constexpr TColor SystemColorFlag = 0x80000000u;
inline constexpr TColor clBlue = 0x00FF0000u;
inline constexpr TColor clGreen = 0x00008000u;
inline constexpr TColor clRed = 0x000000FFu;
inline constexpr TColor clWindow = SystemColorFlag | 5u;
inline constexpr TColor clWindowText = SystemColorFlag | 8u;
inline constexpr TColor clBtnFace = SystemColorFlag | 15u;

constexpr bool IsSystemColor(TColor c) { return (c & SystemColorFlag) != 0; }
// The index of a system colour among the system's colours (a Win32 COLOR_* index).
constexpr int SystemColorIndex(TColor c) { return static_cast<int>(c & 0xFFu); }

// The named system colours, for a backend whose desktop gives colours by what they are for
// rather than by index; Other for any other system colour.
enum class TSystemColor { Window, WindowText, BtnFace, Other };
constexpr TSystemColor SystemColorOf(TColor c) {
    if (c == clWindow) return TSystemColor::Window;
    if (c == clWindowText) return TSystemColor::WindowText;
    if (c == clBtnFace) return TSystemColor::BtnFace;
    return TSystemColor::Other;
}
constexpr std::uint8_t RedOf(TColor c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t GreenOf(TColor c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueOf(TColor c) { return static_cast<std::uint8_t>(c >> 16); }

enum class TFontCharset { Ansi };

// Song (Ming) style faces that show the program's Simplified Chinese texts where its own face
// "宋体" is not installed, best first: the window keeps the look of its Windows counterpart.
inline constexpr const char* SongStyleFaces[] = {"AR PL UMing CN", "Noto Serif CJK SC", "Source Han Serif SC"};

// A font description. Height is the character height in pixels at 96 dots per inch.
struct TFontDesc {
    std::string Name;
    int Height = 16;
    bool Bold = false;
    TColor Color = clWindowText;
    TFontCharset Charset = TFontCharset::Ansi;
    bool operator==(const TFontDesc&) const = default;
};

// A control's font: a description that tells its owner when it changes.
class TFont {
public:
    const TFontDesc& Desc() const { return FDesc; }
    void Assign(const TFontDesc& desc);
    TColor Color() const { return FDesc.Color; }
    void SetColor(TColor color);
    bool Bold() const { return FDesc.Bold; }

    std::function<void()> OnChange;

private:
    TFontDesc FDesc;
};
