#include <gtest/gtest.h>

#include "platform/Placement.h"
#include "support/RowTrace.h"

TEST(Placement, CentredOnTheWorkAreaAndNeverAboveOrLeftOfIt) {
    struct Case {
        int line;
        TScreenRect area;
        int width, height;
        TScreenPoint corner;
    };
    const Case cases[] = {
        {__LINE__, {0, 0, 1024, 768}, 530, 164, {247, 302}},
        {__LINE__, {0, 0, 1024, 768}, 531, 165, {246, 301}},           // the odd pixel right and below
        {__LINE__, {0, 32, 1920, 1048}, 200, 100, {860, 506}},         // a panel along the top
        {__LINE__, {1920, 0, 1280, 984}, 300, 120, {2410, 432}},       // a second screen to the right
        {__LINE__, {-1280, -200, 1280, 1024}, 300, 120, {-790, 252}},  // one left of and above the first
        {__LINE__, {0, 0, 1024, 768}, 1024, 768, {0, 0}},
        {__LINE__, {0, 40, 800, 560}, 1000, 700, {0, 40}},  // larger: its caption stays on the screen
        {__LINE__, {0, 0, 800, 600}, 1000, 100, {0, 250}},
    };
    for (const Case& c : cases) {
        ROW_TRACE(c.line);
        EXPECT_EQ(CentredOnScreen(c.area, c.width, c.height), c.corner);
    }
}
