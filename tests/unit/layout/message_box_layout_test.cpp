// A message box is as wide as its text needs, up to the widest line a box allows, past which the
// text wraps between words. The machine makes the box's window from the text, and the picture
// lays the box out inside that window again: both must come to the same lines.
#include "message_box_layout.h"
#include "text_metrics.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Each case goes through two steps: the text, icon and buttons give a window rectangle, and the
// client area of that window is then laid out from the same inputs. The tests check the window's
// width and place, and that the second step finds room for every line and button. A disagreement
// between the steps shows up as a wrong line count, lost room or text outside its area.
const std::vector<std::string> kOk = {"OK"};
const std::vector<std::string> kYesNo = {"Yes", "No"};
const std::vector<std::string> kYesNoCancel = {"Yes", "No", "Cancel"};

// The width is that of the whole window, frame included, while the line count is taken from the
// layout inside it.
struct BoxCase {
    std::string name;
    std::string text;
    bool icon;
    std::vector<std::string> buttons;
    int screenWidth;
    int width; // of the box's window
    size_t lines;
};

// A case is shown by its name, in test names and in failures.
std::ostream& operator<<(std::ostream& out, const BoxCase& c)
{
    return out << c.name;
}

class MessageBoxSize : public testing::TestWithParam<BoxCase> {
  protected:
    plat::Rect window() const
    {
        const BoxCase& box = GetParam();
        return plat::messageBoxRect(box.text, box.icon, box.buttons, box.screenWidth, 480);
    }
    // Starts from the finished window instead of reusing any line breaks from the sizing step, so
    // the text is wrapped afresh in the width that step left for it.
    plat::MessageBoxLayout layout() const
    {
        const BoxCase& box = GetParam();
        return plat::layoutMessageBox(plat::messageBoxClient(window()), box.text, box.icon,
                                      box.buttons);
    }
};

TEST_P(MessageBoxSize, IsAsWideAsTheTextNeedsUpToTheLimit)
{
    const plat::Rect rect = window();
    EXPECT_EQ(rect.right - rect.left, GetParam().width);
    EXPECT_EQ(layout().lines.size(), GetParam().lines);
}

TEST_P(MessageBoxSize, StandsInTheMiddleOfTheScreen)
{
    const plat::Rect rect = window();
    // The two margins may differ by one when the space left is odd: a 231-wide box on a 640-wide
    // screen leaves 409, which splits into 204 and 205.
    EXPECT_LE(std::abs(rect.left - (GetParam().screenWidth - rect.right)), 1);
    EXPECT_LE(std::abs(rect.top - (480 - rect.bottom)), 1);
}

TEST_P(MessageBoxSize, HasRoomForEveryLineBesideTheIconAndAboveTheButtons)
{
    const plat::MessageBoxLayout box = layout();
    const plat::Rect client = plat::messageBoxClient(window());
    std::string shown;
    for (const std::string& line : box.lines) {
        EXPECT_LE(plat::textWidth(line), box.text.right - box.text.left) << line;
        shown += line;
    }
    std::string text = GetParam().text;
    // Wrapping drops line breaks and may drop blanks at a break, so both are removed before
    // comparing. From the shown lines only blanks are removed, so a line break left inside a line
    // still fails the test.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    std::erase(shown, ' ');
    EXPECT_EQ(shown, text) << "no character is lost";
    // The lines are stacked from the top of the text area at a fixed line height, and the last
    // must end within it.
    const int textBottom =
        box.text.top + static_cast<int>(box.lines.size()) * plat::kSystemLineHeight;
    EXPECT_LE(textBottom, box.text.bottom);
    // Without an icon its rectangle must have no width.
    EXPECT_EQ(box.icon.right > box.icon.left, GetParam().icon);
    if (GetParam().icon) {
        EXPECT_GE(box.text.left, box.icon.right);
    }
    // Stops here on a wrong count, since the checks below would pass without looking at anything
    // if no buttons came back.
    ASSERT_EQ(box.buttons.size(), GetParam().buttons.size());
    for (const plat::Rect& button : box.buttons) {
        EXPECT_GE(button.top, box.text.bottom);
        EXPECT_GE(button.left, client.left);
        EXPECT_LE(button.right, client.right);
        EXPECT_LE(button.bottom, client.bottom);
    }
}

// The width limit depends on the screen: the LaunchError text takes one line in a 464-wide box at
// 640, but three lines in a 277-wide box at 320. Buttons can set the width as well, as "Go?" with
// three of them shows, and an empty text still counts as one line.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageBoxSize,
    testing::Values(BoxCase{"Question", "Save this session?", true, kYesNo, 640, 231, 1},
                    BoxCase{"AlreadyRunning", "Dorvalet already running!", true, kOk, 640, 281, 1},
                    BoxCase{"OldWindows", "Sorry, Dorvalet must run on Windows 3.x or higher!",
                            true, kOk, 640, 477, 1},
                    BoxCase{"LaunchError", "Error executing 'C:\\APPS\\E0.EXE': Out of memory",
                            true, kOk, 640, 464, 1},
                    BoxCase{"SecondInstance",
                            "Error executing 'C:\\APPS\\E16.EXE': Cannot run 2nd instance of this "
                            "application",
                            true, kOk, 640, 478, 2},
                    BoxCase{
                        "LongPath",
                        "Error executing 'C:\\WINDOWS\\SYSTEM\\DRIVERS\\NETWORK\\VENDOR\\TOOLS\\"
                        "SETUP\\MONITOR.EXE': Cannot run protected mode application in real mode",
                        true, kOk, 640, 501, 4},
                    BoxCase{"ButtonsWiderThanText", "Go?", false, kYesNoCancel, 640, 289, 1},
                    BoxCase{"LineBreaks", "One\nTwo\r\nThree", true, kOk, 640, 132, 3},
                    BoxCase{"NoText", "", false, kOk, 640, 112, 1},
                    BoxCase{"NarrowScreen", "Error executing 'C:\\APPS\\E0.EXE': Out of memory",
                            true, kOk, 320, 277, 3}),
    [](const auto& info) { return info.param.name; });

TEST(MessageBoxSize, GrowsInHeightWithItsLines)
{
    const plat::Rect one = plat::messageBoxRect("a", false, kOk, 640, 480);
    const plat::Rect four = plat::messageBoxRect("a\nb\nc\nd", false, kOk, 640, 480);
    // Four lines against one must add exactly three line heights, so everything else in the box
    // keeps its height.
    EXPECT_EQ((four.bottom - four.top) - (one.bottom - one.top), 3 * plat::kSystemLineHeight);
}

} // namespace
