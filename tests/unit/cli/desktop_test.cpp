/*
 * Checks how windows are found by name and how windows and boxes are written as text. The naming
 * tests pass a word through parseWindowName and its result through findWindow, both of which
 * answer with an empty string on success. The listing and box tests compare finished lines, built
 * from hand-made views, so no running desktop is needed.
 */
#include "box_texts.h"
#include "desktop_fixture.h"
#include "listing.h"
#include "window_names.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

using namespace cli::testing;

// The checks use EXPECT because ASSERT is allowed only in functions that return void. The handle
// starts at 0, which none of the windows here has.
uint16_t found(const plat::DesktopView& desktop, const Word& word)
{
    WindowName name;
    EXPECT_EQ(parseWindowName(word, name), "");
    uint16_t handle = 0;
    EXPECT_EQ(findWindow(desktop, name, handle), "");
    return handle;
}

TEST(NamingWindows, AModuleMeansItsTopMostWindowWhateverTheCase)
{
    EXPECT_EQ(found(twoEditsAroundProgman(), {"c:\\apps\\edit.exe", false}), 0x0A30);
}

TEST(NamingWindows, ACaptionMeansTheTopMostWindowWithExactlyThatCaption)
{
    plat::DesktopView desktop = twoEditsAroundProgman();
    // The window on top is captioned "Edit - B", so a match on the beginning of a caption would
    // wrongly give 0x0A30.
    EXPECT_EQ(found(desktop, {"Edit", true}), 0x0A2C);
    // Built by hand because found expects success. Captions keep their case, unlike modules, so
    // "edit" finds nothing.
    WindowName name{WindowName::Kind::Caption, "edit", 0};
    uint16_t handle = 0;
    EXPECT_EQ(findWindow(desktop, name, handle), "no window captioned \"edit\"");
}

TEST(NamingWindows, AHandleMeansItsOwnWindow)
{
    EXPECT_EQ(found(twoEditsAroundProgman(), {"0x0a10", false}), 0x0A10);
}

TEST(NamingWindows, SayWhichNameFoundNoWindow)
{
    plat::DesktopView desktop = twoEditsAroundProgman();
    uint16_t handle = 0;
    // The last member is the handle, which is 0 for names of another kind.
    EXPECT_EQ(findWindow(desktop, {WindowName::Kind::Module, "C:\\NOTE.EXE", 0}, handle),
              "no window of C:\\NOTE.EXE");
    EXPECT_EQ(findWindow(desktop, {WindowName::Kind::Handle, "0x0001", 1}, handle),
              "no window 0x0001");
}

TEST(Listing, ShowsEachWindowOnOneLineTopMostFirst)
{
    plat::DesktopView desktop = twoEditsAroundProgman();
    // Visibility and show state are separate columns: a hidden window keeps its place in the list
    // and still reads as maximized.
    desktop.windows[1].visible = false;
    desktop.windows[1].state = plat::ShowState::Maximized;
    desktop.windows[1].rect = {-4, -4, 644, 484};
    std::vector<std::string> expected = {
        "0x0A30 C:\\APPS\\EDIT.EXE \"Edit - B\" normal visible 40 40 360 240",
        "0x0A10 C:\\WINDOWS\\PROGMAN.EXE \"Program Manager\" maximized hidden -4 -4 644 484",
        "0x0A2C C:\\APPS\\EDIT.EXE \"Edit\" minimized visible 4 440 40 476",
    };
    EXPECT_EQ(desktopLines(desktop), expected);
}

TEST(Listing, WritesAQuoteInACaptionTwiceAndSmallHandlesInFourDigits)
{
    // Doubling lets a reader tell a quote inside the caption from the one that ends it.
    plat::WindowView view = window(0x00A1, kEdit, "say \"hi\"", {0, 0, 1, 1});
    EXPECT_EQ(windowLine(view),
              "0x00A1 C:\\APPS\\EDIT.EXE \"say \"\"hi\"\"\" normal visible 0 0 1 1");
}

TEST(Boxes, AMessageBoxShowsItsCaptionTextAndButtons)
{
    EXPECT_EQ(boxLine(messageBox(0x0B00, "Dorvalet", "Save this session?", {"Yes", "No"})),
              "box \"Dorvalet\": Save this session? [Yes] [No]");
}

TEST(Boxes, ADialogShowsItsStaticTextsAndItsButtonsAsTheUserReadsThem)
{
    plat::WindowView about = window(0x0B10, kEdit, "About Dorvalet");
    about.kind = plat::WindowKind::Dialog;
    about.waitsForUser = true;
    // The text of an icon control names a picture and is not for reading, so the style must keep
    // this DORVALET out of the result.
    plat::ControlView icon = control("STATIC", "DORVALET");
    icon.style = 0x50000003; // SS_ICON, visible child
    // Static in mixed case counts as the same class, the empty text is dropped, and &OK loses its
    // mark.
    about.controls = {icon, control("STATIC", "Dorvalet"), control("Static", "Version 1.0"),
                      control("STATIC", ""), control("BUTTON", "&OK", 1)};
    EXPECT_EQ(boxTexts(about), (std::vector<std::string>{"Dorvalet", "Version 1.0"}));
    EXPECT_EQ(boxButtons(about), std::vector<std::string>{"OK"});
    EXPECT_EQ(boxLine(about), "box \"About Dorvalet\": Dorvalet Version 1.0 [OK]");
}

TEST(Boxes, MenuItemsReadWithoutTheirAccessMarkAndShortcut)
{
    // The tab and what follows it are cut off, a single & vanishes, and a doubled one stands for
    // one real &.
    EXPECT_EQ(visibleText("&Close\tAlt+F4"), "Close");
    EXPECT_EQ(visibleText("Save && Quit"), "Save & Quit");
    EXPECT_EQ(visibleText("About..."), "About...");
}

} // namespace
} // namespace cli
