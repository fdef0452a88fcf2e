/*
 * Opens the stop-icon box through RunWebBox and lays it out in a callback. The page's measurements
 * go into LayOutErrorBox, which asks back for text sizes; the resulting rectangles go to the page,
 * which answers with the box's size.
 */
#include "WebErrorBox.h"

#include "WebBox.h"
#include "platform/ErrorBoxLayout.h"

namespace {

// Characters as the page holds them for measuring: code points.
std::size_t CodePoints(const std::string& utf8) {
    std::size_t n = 0;
    // Skips UTF-8 continuation bytes (10xxxxxx): é is C3 A9, so C3 counts, A9 does not, and n is
    // 1.
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The CSS pixels of the page count as 96 DPI: the browser's zoom scales them.
constexpr int PageDpi = 96, IconSide = 32;

TViewport LayOut(TElement box, const std::string& text) {
    int m[7] = {};
    // Slots of m in order: work area width and height, frame width and height, caption width, line
    // height, average character width.
    orv_page_box_metrics(box, m);
    const TErrorBoxMetrics metrics{.WorkArea = {0, 0, m[0], m[1]},
                                   .Dpi = PageDpi,
                                   .Frame = {m[2], m[3]},
                                   .Icon = IconSide,
                                   .Button = ErrorBoxButton(PageDpi),
                                   .CaptionWidth = m[4],
                                   .LineHeight = m[5],
                                   .AverageCharWidth = m[6]};
    const TErrorBoxLayout layout =
        LayOutErrorBox(metrics, CodePoints(text), [box](std::size_t length, int width, bool longText) {
            int size[2] = {};
            orv_page_measure_box_text(box, static_cast<int>(length), width, longText ? 1 : 0, size);
            return TBoxSize{size[0], size[1]};
        });
    // Fourteen numbers whose order is fixed: client width and height, then left, top, width and
    // height of icon, text and button.
    const int places[] = {layout.Client.Width, layout.Client.Height, layout.Icon.Left,   layout.Icon.Top,
                          layout.Icon.Width,   layout.Icon.Height,   layout.Text.Left,   layout.Text.Top,
                          layout.Text.Width,   layout.Text.Height,   layout.Button.Left, layout.Button.Top,
                          layout.Button.Width, layout.Button.Height};
    int size[2] = {};
    orv_page_lay_out_box(box, places, layout.LongText ? 1 : 0, size);
    return {size[0], size[1]};
}

}  // namespace

void ShowWebErrorBox(const std::string& caption, const std::string& text) {
    // Capturing text by reference works because RunWebBox runs the callback before it returns.
    RunWebBox(TWebBoxIcon::Stop, caption, text, [&](TElement box, TViewport) { return LayOut(box, text); });
}
