#include "platform/Graphics.h"

#include <gtest/gtest.h>

TEST(SystemColors, EachNamedColourIsKnownByWhatItColoursAndByItsSystemIndex) {
    // The indices are the system's own (Win32's COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE),
    // which the Win32 backend hands to the system as they are.
    const struct {
        TColor color;
        TSystemColor named;
        int index;
    } cases[] = {
        {clWindow, TSystemColor::Window, 5},
        {clWindowText, TSystemColor::WindowText, 8},
        {clBtnFace, TSystemColor::BtnFace, 15},
        {SystemColorFlag | 18u, TSystemColor::Other, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_TRUE(IsSystemColor(c.color));
        EXPECT_EQ(SystemColorOf(c.color), c.named);
        EXPECT_EQ(SystemColorIndex(c.color), c.index);
    }
    for (const TColor plain : {clBlue, clGreen, clRed}) EXPECT_FALSE(IsSystemColor(plain)) << plain;
}
