// What a client's window is to the window manager, from what its program says of it, and how it
// is given the keyboard.
#include "client_role.h"
#include "focus.h"

#include "host_frame.h"
#include "host_window_style.h"
#include "picture/layout.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

namespace x11 {
namespace {

constexpr xcb_window_t kOwner = 0x400003;
// Bits of the decorations word in the Motif window manager hints. With kAll set, the other bits
// name what is taken away instead of what is wanted.
constexpr uint32_t kAll = 1, kBorder = 2, kTitle = 8;

// A transientFor of 0 means the window belongs to no other, and decorations of nullopt means the
// client said nothing about its frame, which is not the same as 0, a request for none.
struct RoleCase {
    const char* name;
    xcb_window_t transientFor;
    WindowType type;
    std::optional<uint32_t> decorations;
    bool popup, dialog, undecorated;
};

std::ostream& operator<<(std::ostream& out, const RoleCase& c)
{
    return out << c.name;
}

class Role : public testing::TestWithParam<RoleCase> {};

TEST_P(Role, FollowsTransienceTypeAndDecorations)
{
    const RoleCase& c = GetParam();
    const ClientRole role = decideRole(c.transientFor, c.type, c.decorations);
    EXPECT_EQ(role.popup, c.popup);
    EXPECT_EQ(role.dialog, c.dialog);
    EXPECT_EQ(role.undecorated, c.undecorated);
    // The owner is compared for dialogs alone. DialogTypeAloneIsADialog takes this path with no
    // window to belong to, so its owner must be 0.
    if (role.dialog) {
        EXPECT_EQ(role.owner, c.transientFor);
    }
}

// Being transient makes a dialog unless the type is Popup or Splash, and a popup goes unframed
// just when it has an owner. The title bit decides undecorated: kBorder alone is 2, without the
// title, so true; kBorder | kTitle is 10, so false; kAll | kTitle is 9, everything except the
// title, so true. A splash keeps undecorated false even with decorations of 0, because its popup
// role already leaves it without a frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, Role,
    testing::Values(
        RoleCase{"MainWindow", 0, WindowType::Unset, std::nullopt, false, false, false},
        RoleCase{"TransientIsADialog", kOwner, WindowType::Unset, std::nullopt, false, true, false},
        RoleCase{"DialogTypeAloneIsADialog", 0, WindowType::Dialog, std::nullopt, false, true,
                 false},
        RoleCase{"TransientMenuIsThePrograms", kOwner, WindowType::Popup, std::nullopt, true, false,
                 false},
        // A lone popup (a dock, a desktop) stands framed, as before; a splash screen never is.
        RoleCase{"LonePopupIsFramed", 0, WindowType::Popup, std::nullopt, false, false, false},
        RoleCase{"SplashIsNeverFramed", 0, WindowType::Splash, std::nullopt, true, false, false},
        RoleCase{"SplashOfAWindowIsNeverFramed", kOwner, WindowType::Splash, 0u, true, false,
                 false},
        RoleCase{"NoDecorations", 0, WindowType::Unset, 0u, false, false, true},
        RoleCase{"BorderOnly", 0, WindowType::Unset, kBorder, false, false, true},
        RoleCase{"TitleAsked", 0, WindowType::Unset, kBorder | kTitle, false, false, false},
        RoleCase{"AllDecorations", 0, WindowType::Unset, kAll, false, false, false},
        RoleCase{"AllButTheTitle", 0, WindowType::Unset, kAll | kTitle, false, false, true},
        RoleCase{"DialogWithItsOwnTitleBar", kOwner, WindowType::Dialog, 0u, false, true, true}),
    [](const testing::TestParamInfo<RoleCase>& info) { return std::string(info.param.name); });

// The frame the window manager places a client in is the frame the drawing code draws.
TEST(HostFrame, ExtentsAreWhatTheFrameIsDrawnWith)
{
    // Placement and drawing get the frame from different functions, so the four combinations are
    // compared one by one. If they disagreed, a client would cover part of its drawn frame or
    // leave a gap beside it.
    for (const bool dialog : {false, true})
        for (const bool undecorated : {false, true}) {
            plat::WindowView view;
            view.hostClient = 1;
            view.style = plat::hostWindowStyle(dialog, undecorated);
            view.rect = {100, 100, 400, 300};
            const plat::Rect client = picture::layoutNonClient(view).client;
            const plat::FrameExtents e =
                plat::hostFrameOf(plat::hostFrameKindFor(dialog, undecorated));
            // The widths of the four sides are worked out from the drawn client area: a client
            // area starting at 104,123 would mean 4 on the left and 23 on top. Right and bottom
            // are subtracted the other way round, so that they too come out positive. The outer
            // parentheses keep the macro from splitting its arguments at the commas within the
            // braces.
            EXPECT_EQ((plat::Rect{client.left - 100, client.top - 100, 400 - client.right,
                                  300 - client.bottom}),
                      (plat::Rect{e.left, e.top, e.right, e.bottom}))
                << "dialog " << dialog << ", undecorated " << undecorated;
        }
}

// The input field is the hint of that name in WM_HINTS, with nullopt when the client gave none;
// takesFocus says whether it lists WM_TAKE_FOCUS among its protocols.
struct FocusCase {
    const char* name;
    std::optional<bool> input;
    bool takesFocus;
    bool setFocus, sendTakeFocus;
};

std::ostream& operator<<(std::ostream& out, const FocusCase& c)
{
    return out << c.name;
}

class InputModel : public testing::TestWithParam<FocusCase> {};

TEST_P(InputModel, GivesTheKeyboardAsTheClientAsks)
{
    const FocusCase& c = GetParam();
    const FocusActs acts = focusActsFor(c.input, c.takesFocus);
    EXPECT_EQ(acts.setFocus, c.setFocus);
    EXPECT_EQ(acts.sendTakeFocus, c.sendTakeFocus);
}

// The two answers are independent: setFocus follows the input hint, with silence counting as yes,
// and sendTakeFocus follows the protocol. A globally active client therefore gets just the message
// and takes the focus itself, and a client with neither gets nothing.
INSTANTIATE_TEST_SUITE_P(Cases, InputModel,
                         testing::Values(FocusCase{"Unsaid", std::nullopt, false, true, false},
                                         FocusCase{"Passive", true, false, true, false},
                                         FocusCase{"LocallyActive", true, true, true, true},
                                         FocusCase{"GloballyActive", false, true, false, true},
                                         FocusCase{"NoInput", false, false, false, false}),
                         [](const testing::TestParamInfo<FocusCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace x11
