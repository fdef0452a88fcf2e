#include "Contrast.h"

#include <cmath>

namespace {

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(TColor c) {
    return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

// Each channel moved toward 255 by step/255 of the way, rounded.
TColor TowardWhite(TColor c, int step) {
    const auto mix = [step](std::uint8_t channel) -> TColor {
        return static_cast<TColor>(channel + ((255 - channel) * step + 127) / 255);
    };
    return mix(RedOf(c)) | mix(GreenOf(c)) << 8 | mix(BlueOf(c)) << 16;
}

}  // namespace

double ContrastRatio(TColor a, TColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

TColor ReadableInk(TColor ink, TColor ground) {
    constexpr TColor black = 0x000000u, white = 0xFFFFFFu;
    const bool lightGround = ContrastRatio(black, ground) >= ContrastRatio(white, ground);
    if (lightGround || ContrastRatio(ink, ground) >= ReadableContrast) return ink;
    // Once lighter than the ground, the ink gains contrast with every step toward white: the first
    // step that is lighter and reaches the ratio, found by halving.
    const auto readable = [&](TColor c) {
        return Luminance(c) > Luminance(ground) && ContrastRatio(c, ground) >= ReadableContrast;
    };
    int low = 0, high = 255;  // low is not readable, high (white) is
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (readable(TowardWhite(ink, mid)) ? high : low) = mid;
    }
    return TowardWhite(ink, high);
}
