#include "ErrorBoxLayout.h"

#include <algorithm>

namespace {

// Lengths at 96 DPI, as a message box spaces them.
constexpr int Margin = 12, IconGap = 12, ButtonWidth = 75, ButtonHeight = 23;
// A text that fits wraps at WrapWidth; a longer one shows at most LongLines lines LongWidth wide.
constexpr int WrapWidth = 400, LongWidth = 480, LongLines = 20;
constexpr std::size_t FallbackLength = 1000;

// A length at 96 DPI on a screen of dpi, rounded to the nearest pixel, halves up.
int Scale(int length, int dpi) { return (2 * length * dpi + 96) / 192; }

// How much of a text can at most be seen in an area of width x height: every line, one more
// than fits, full of characters half the average width. Measuring beyond that changes nothing
// that shows.
std::size_t VisibleLength(int width, int height, int lineHeight, int averageCharWidth) {
    const int lines = height / std::max(1, lineHeight) + 1;
    const int perLine = width / std::max(1, averageCharWidth / 2) + 1;
    return static_cast<std::size_t>(lines) * static_cast<std::size_t>(perLine);
}

}  // namespace

TErrorBoxLayout LayOutErrorBox(const TErrorBoxMetrics& m, std::size_t textLength, const TMeasureText& measure) {
    const int margin = Scale(Margin, m.Dpi), gap = Scale(IconGap, m.Dpi);
    const int maxWidth = m.WorkArea.Width * 2 / 3 - m.Frame.Width;
    const int maxHeight = m.WorkArea.Height * 2 / 3 - m.Frame.Height;
    const int textLeft = margin + m.Icon + gap;
    // However small the screen, the text has the button's width and the icon's height.
    const int maxTextWidth = std::max(m.Button.Width, maxWidth - textLeft - margin);
    const int maxTextHeight = std::max(m.Icon, maxHeight - 3 * margin - m.Button.Height);
    const int line = std::max(1, m.LineHeight);

    TErrorBoxLayout layout;
    layout.ShownLength = std::min(textLength, VisibleLength(maxTextWidth, maxTextHeight, line, m.AverageCharWidth));
    TBoxSize text = measure(layout.ShownLength, std::min(Scale(WrapWidth, m.Dpi), maxTextWidth), false);
    layout.LongText = layout.ShownLength < textLength || text.Width > maxTextWidth || text.Height > maxTextHeight;
    if (layout.LongText) {
        // As many whole lines as the text takes, up to LongLines and what the box allows.
        const int width = std::min(Scale(LongWidth, m.Dpi), maxTextWidth);
        const int lines = (measure(layout.ShownLength, width, true).Height + line - 1) / line;
        text = {width, std::max(1, std::min({lines, LongLines, maxTextHeight / line})) * line};
    }

    const int content = std::max(m.Icon, text.Height);
    const int width = std::max(
        {textLeft + text.Width + margin, m.Button.Width + 2 * margin, std::min(m.CaptionWidth + margin, maxWidth)});
    const int buttonTop = margin + content + margin;
    layout.Client = {width, buttonTop + m.Button.Height + margin};
    layout.Icon = {margin, margin, m.Icon, m.Icon};
    // A text lower than the icon stands level with the icon's middle, as in a message box.
    layout.Text = {textLeft, margin + (content - text.Height) / 2, text.Width, text.Height};
    layout.Button = {(width - m.Button.Width) / 2, buttonTop, m.Button.Width, m.Button.Height};
    return layout;
}

TBoxSize ErrorBoxButton(int dpi) { return {Scale(ButtonWidth, dpi), Scale(ButtonHeight, dpi)}; }

std::string ShortenedErrorText(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character starts at every byte that does not continue one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == FallbackLength) return std::string(text.substr(0, i)) + "\u2026";
    }
    return std::string(text);
}
