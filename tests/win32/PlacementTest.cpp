// Where the program's windows stand on the screen, with the main window moved away from the middle.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Dialog.h"
#include "RunningProgram.h"

namespace {

// The primary monitor's area without the task bar, in screen coordinates; its left and top need
// not be 0.
RECT WorkArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

struct Placement : RunningProgram {};

TEST_F(Placement, DigitsOnlyBoxInTheMiddleOfTheScreenWhereverTheWindowIs) {
    const RECT work = WorkArea();
    // SWP_NOSIZE makes the two zeros for width and height count for nothing.
    SetWindowPos(window, nullptr, work.left + Px(10), work.top + Px(10), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_TRUE(WaitFor([&] { return PlaceOf(window).left == work.left + Px(10); }))
        << "the window did not move: it stands at " << PlaceOf(window).left << "," << PlaceOf(window).top;

    Key(VK_END);
    Type("a");
    const HWND dialog = program.WaitForPopup("#32770");
    ASSERT_NE(dialog, nullptr) << "no dialog";
    RECT r{};
    GetWindowRect(dialog, &r);
    // Each sum is twice a centre, so a difference of 1 is half a pixel, which is left over when
    // one width is odd and the other even: a box 301 wide at 809 in an area from 0 to 1920 gives
    // 1919 against 1920.
    EXPECT_LE(std::abs((r.left + r.right) - (work.left + work.right)), 1) << "not centred across: " << r.left;
    EXPECT_LE(std::abs((r.top + r.bottom) - (work.top + work.bottom)), 1) << "not centred down: " << r.top;
    EXPECT_EQ(PlaceOf(window).left, work.left + Px(10)) << "the window moved with the box";
    SaveScreenshot(GetDesktopWindow(), "digits-only-screen-" + std::to_string(TestDpi()));
    Key(VK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return program.Popups("#32770").empty(); })) << Describe(program.Dialogs());
}

}  // namespace
