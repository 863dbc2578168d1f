// The desktop picture: a well-formed SVG document with one group for each visible window, whose
// kind and caption can be read back without looking at pixels.
#include "picture/desktop_svg.h"
#include "picture_fixture.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <ostream>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace picture::testing;

// A parsed picture, asked questions in XPath with the prefix s for the SVG namespace.
class Svg {
  public:
    // Without a recovery option libxml2 returns null for a document that is not well formed, which
    // is what wellFormed() reports. The other options keep the parser off the network and its
    // complaints out of the test output.
    explicit Svg(const std::string& text)
        : doc_(xmlReadMemory(text.data(), static_cast<int>(text.size()), "picture.svg", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
               xmlFreeDoc)
    {
    }
    bool wellFormed() const { return doc_ != nullptr; }

    // Gives the text content of each node the path selects, or the value where it selects
    // attributes. A document that did not parse, a faulty path and a path without matches all give
    // an empty list, so a test that expects nothing should know by other means that the picture
    // parsed.
    std::vector<std::string> strings(const std::string& path) const
    {
        std::vector<std::string> found;
        if (!doc_) return found;
        std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
            xmlXPathNewContext(doc_.get()), xmlXPathFreeContext);
        // XPath 1.0 has no default namespace: a bare "g" would match only elements outside any
        // namespace, so the SVG names need a registered prefix.
        xmlXPathRegisterNs(context.get(), BAD_CAST "s", BAD_CAST "http://www.w3.org/2000/svg");
        std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
            xmlXPathEvalExpression(BAD_CAST path.c_str(), context.get()), xmlXPathFreeObject);
        // The node set is null when the path gives a number or a string, and may be null when
        // nothing matches.
        if (!result || !result->nodesetval) return found;
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            xmlChar* content = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
            found.emplace_back(content ? reinterpret_cast<const char*>(content) : "");
            // xmlNodeGetContent hands over a newly allocated copy, which has to be released here
            // after the string has been built from it.
            xmlFree(content);
        }
        return found;
    }
    size_t count(const std::string& path) const { return strings(path).size(); }

  private:
    // Owns the parsed tree; the contexts and results made in strings() point into it and are gone
    // before it is.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc_;
};

// The handle has to be spelled as the picture writes it, with 0x and four upper-case hex digits,
// because the attribute is compared as text.
std::string windowPath(std::string_view handle)
{
    return "//s:g[@class='window'][@data-handle='" + std::string(handle) + "']";
}

// Seven windows listed from the topmost down, one of them hidden, so six are drawn: two icons, two
// program windows, a message box and a dialog. Several tests count on these numbers, handles and
// captions, so a window added here changes their expected values.
plat::DesktopView busyDesktop()
{
    plat::DesktopView desktop;
    plat::WindowView maximized = programWindow(0x0A10, "Program Manager");
    maximized.state = plat::ShowState::Maximized;
    // A maximized window hangs four pixels over each edge of the 640 x 480 screen; the picture
    // must keep the size of the screen all the same.
    maximized.rect = {-4, -4, 644, 484};
    plat::WindowView clock = iconWindow(0x0A30, "Clock", 0);
    clock.classIcon = solidIcon(0xFF00FF00);
    plat::WindowView hidden = programWindow(0x0A40, "Invisible Helper");
    hidden.visible = false;
    plat::WindowView edit = programWindow(0x0A2C, "Edit - README.TXT");
    edit.active = true;
    desktop.windows = {messageBox(0x0B00, "Save this session?", 0x20, {"Yes", "No", "Cancel"}),
                       aboutBox(0x0B10),
                       edit,
                       hidden,
                       iconWindow(0x0A20, "Notepad - a rather long caption for an icon", 1),
                       clock,
                       maximized};
    desktop.cursor = plat::CursorShape::Wait;
    return desktop;
}

TEST(Picture, IsWellFormedSvgOfTheScreenSize)
{
    const Svg svg(picture::renderDesktopSvg(busyDesktop()));
    ASSERT_TRUE(svg.wellFormed());
    EXPECT_EQ(svg.strings("/s:svg/@width"), std::vector<std::string>{"640"});
    EXPECT_EQ(svg.strings("/s:svg/@height"), std::vector<std::string>{"480"});
}

TEST(Picture, DrawsOneGroupForEachVisibleWindowOfItsKind)
{
    const Svg svg(picture::renderDesktopSvg(busyDesktop()));
    EXPECT_EQ(svg.count("//s:g[@class='window']"), 6u);
    EXPECT_EQ(svg.count("//s:g[@data-kind='icon']"), 2u);
    EXPECT_EQ(svg.count("//s:g[@data-kind='program']"), 2u);
    EXPECT_EQ(svg.count("//s:g[@data-kind='messagebox']"), 1u);
    EXPECT_EQ(svg.count("//s:g[@data-kind='dialog']"), 1u);
}

TEST(Picture, LeavesHiddenWindowsOut)
{
    // The raw text is searched as well, so that the caption cannot slip in outside a window group.
    const std::string text = picture::renderDesktopSvg(busyDesktop());
    EXPECT_EQ(Svg(text).count(windowPath("0x0A40")), 0u);
    EXPECT_EQ(text.find("Invisible Helper"), std::string::npos);
}

// SVG paints later elements over earlier ones, so the groups must come in the reverse of the list
// in busyDesktop(), which starts with the topmost window; the hidden 0x0A40 is passed over.
TEST(Picture, PaintsTheBottomMostWindowFirst)
{
    const Svg svg(picture::renderDesktopSvg(busyDesktop()));
    const std::vector<std::string> expected = {"0x0A10", "0x0A30", "0x0A20",
                                               "0x0A2C", "0x0B10", "0x0B00"};
    EXPECT_EQ(svg.strings("//s:g[@class='window']/@data-handle"), expected);
}

TEST(Picture, TitlesEachWindowWithItsCaption)
{
    const Svg svg(picture::renderDesktopSvg(busyDesktop()));
    EXPECT_EQ(svg.strings(windowPath("0x0A2C") + "/s:title"),
              std::vector<std::string>{"Edit - README.TXT"});
    EXPECT_EQ(svg.strings(windowPath("0x0A20") + "/s:title"),
              std::vector<std::string>{"Notepad - a rather long caption for an icon"});
    EXPECT_EQ(svg.strings(windowPath("0x0B00") + "/s:title"), std::vector<std::string>{"Dorvalet"});
}

TEST(Picture, DrawsAMinimizedWindowFromItsClassIconElseTheGenericOne)
{
    // Only the clock, 0x0A30, has a class icon, and it is solid green. The other icon, 0x0A20,
    // must still draw some rectangles, but none in that green.
    const Svg svg(picture::renderDesktopSvg(busyDesktop()));
    EXPECT_GT(svg.count(windowPath("0x0A30") + "//s:rect[@fill='#00FF00']"), 0u);
    EXPECT_EQ(svg.count(windowPath("0x0A20") + "//s:rect[@fill='#00FF00']"), 0u);
    EXPECT_GT(svg.count(windowPath("0x0A20") + "//s:rect"), 0u);
}

TEST(Picture, DrawsAnIconOneRectForEachRunOfEqualPixels)
{
    plat::WindowView window = iconWindow(0x0A30, "Striped", 0);
    plat::IconImage icon = solidIcon(0x00000000);
    // Columns 8 to 15 of each row are coloured and the rest stay transparent. That makes one run
    // of 8 pixels in each of the 32 rows, hence 32 rectangles of width 8: runs are not joined from
    // row to row.
    for (int row = 0; row < 32; ++row)
        std::fill_n(icon.pixels.begin() + row * 32 + 8, 8, 0xFF654321u);
    window.classIcon = icon;
    plat::DesktopView desktop;
    desktop.windows = {window};
    const Svg svg(picture::renderDesktopSvg(desktop));
    EXPECT_EQ(svg.count(windowPath("0x0A30") + "//s:rect[@fill='#654321']"), 32u);
    EXPECT_EQ(svg.strings(windowPath("0x0A30") + "//s:rect[@fill='#654321']/@width"),
              std::vector<std::string>(32, "8"));
}

TEST(Picture, ShowsTheBoxTextAndItsButtonsInOrderTheFirstTheDefault)
{
    plat::DesktopView desktop;
    desktop.windows = {messageBox(0x0B00, "Save this session?", 0x20, {"Yes", "No", "Cancel"})};
    const Svg svg(picture::renderDesktopSvg(desktop));
    const std::string box = windowPath("0x0B00");
    const std::vector<std::string> buttons = {"Yes", "No", "Cancel"};
    // The default button has the class "button default" and the others begin with "button" too, so
    // the prefix finds all three in document order, while the exact match below finds the default
    // alone.
    EXPECT_EQ(svg.strings(box + "//s:g[starts-with(@class,'button')]/s:text"), buttons);
    EXPECT_EQ(svg.strings(box + "//s:g[@class='button default']/s:text"),
              std::vector<std::string>{"Yes"});
    EXPECT_EQ(svg.count(box + "//s:text[.='Save this session?']"), 1u);
}

TEST(Picture, WrapsLongBoxTextOverSeveralLinesLosingNoWord)
{
    const std::string text = "The desktop could not be restored because a program named in the "
                             "session section was missing from the disk.";
    plat::DesktopView desktop;
    desktop.windows = {messageBox(0x0B00, text, 0x30, {"OK"})};
    const Svg svg(picture::renderDesktopSvg(desktop));
    // In document order the caption comes first; it is not part of the text.
    const std::vector<std::string> lines =
        svg.strings("(" + windowPath("0x0B00") +
                    "//s:text[not(ancestor::s:g[starts-with(@class, 'button')])])[position() > 1]");
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    // Putting a single space between the lines must give back the text exactly, so a break may
    // swallow the space it falls on and nothing else.
    for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, text);
}

// The lines of a box's text in the picture, top to bottom, with the base line of each.
struct DrawnLines {
    // Both lists run in parallel: baselines[i] belongs to text[i].
    std::vector<std::string> text;
    std::vector<int> baselines;
};

// Leaves out the button labels by their enclosing group and the caption by its position, then
// reads the y of the very same nodes, so that both lists keep the same order.
DrawnLines boxLines(const Svg& svg, std::string_view handle)
{
    // In document order the caption comes first; it is not part of the text.
    const std::string path = "(" + windowPath(handle) +
                             "//s:text[not(ancestor::s:g[starts-with(@class, 'button')])])"
                             "[position() > 1]";
    DrawnLines lines{svg.strings(path), {}};
    for (const std::string& y : svg.strings(path + "/@y")) lines.baselines.push_back(std::stoi(y));
    return lines;
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores; lines holds the breaks expected in the picture.
struct BoxText {
    std::string name;
    std::string text;
    std::vector<std::string> lines;
};

// A case is shown by its name, in test names and in failures.
std::ostream& operator<<(std::ostream& out, const BoxText& c)
{
    return out << c.name;
}

class PictureOfABox : public testing::TestWithParam<BoxText> {};

// The fixture sizes the box with messageBoxRect, while the picture breaks the text into lines on
// drawing it. Both must agree on the breaks, or the text would outgrow the box and run into its
// buttons.
TEST_P(PictureOfABox, SetsTheTextOnTheLinesItWasSizedForAboveTheButtons)
{
    plat::DesktopView desktop;
    const plat::WindowView box = messageBox(0x0B00, GetParam().text, 0x30, {"OK"});
    desktop.windows = {box};
    const Svg svg(picture::renderDesktopSvg(desktop));
    const DrawnLines lines = boxLines(svg, "0x0B00");
    EXPECT_EQ(lines.text, GetParam().lines);
    const std::vector<std::string> buttonTops =
        svg.strings(windowPath("0x0B00") + "//s:g[@class='button default']/s:rect[1]/@y");
    // Stops here when no default button was drawn, since the loop reads the first entry.
    ASSERT_FALSE(buttonTops.empty());
    for (int baseline : lines.baselines) {
        EXPECT_GT(baseline, box.rect.top + 23);
        EXPECT_LT(baseline + 4, std::stoi(buttonTops[0])) << "the text stays above the buttons";
    }
}

// The first two texts stay on one line, however long the path in the second; the third is too long
// and breaks between "2nd" and "instance".
INSTANTIATE_TEST_SUITE_P(
    Texts, PictureOfABox,
    testing::Values(
        BoxText{"Question", "Save this session?", {"Save this session?"}},
        BoxText{"LaunchError",
                "Error executing 'C:\\APPS\\E0.EXE': Out of memory",
                {"Error executing 'C:\\APPS\\E0.EXE': Out of memory"}},
        BoxText{"SecondInstance",
                "Error executing 'C:\\APPS\\E16.EXE': Cannot run 2nd instance of this application",
                {"Error executing 'C:\\APPS\\E16.EXE': Cannot run 2nd",
                 "instance of this application"}}),
    [](const auto& info) { return info.param.name; });

// The icon in the bottom row ends at y 437, which leaves 43 pixels for its title. Two lines must
// fit there, the last base line no lower than 477 to leave 3 pixels for descenders.
TEST(Picture, ShowsAnIconTitleWholeUnderTheBottomRowOfIcons)
{
    plat::DesktopView desktop;
    desktop.windows = {iconWindow(0x0A74, "Session Saver", 0)};
    const Svg svg(picture::renderDesktopSvg(desktop));
    const std::string title = windowPath("0x0A74") + "//s:text";
    EXPECT_EQ(svg.strings(title), (std::vector<std::string>{"Session", "Saver"}));
    for (const std::string& y : svg.strings(title + "/@y"))
        EXPECT_LE(std::stoi(y) + 3, 480) << "the line, its descenders too, is on the screen";
}

TEST(Picture, DrawsTheDialogsControlsFromTheirTemplate)
{
    plat::DesktopView desktop;
    desktop.windows = {aboutBox(0x0B10)};
    const Svg svg(picture::renderDesktopSvg(desktop));
    const std::string dialog = windowPath("0x0B10");
    // The caption comes first, then the controls in the order of the template. The icon control
    // has no text and adds no entry, and the label "&OK" reads as "OK" although its O stands in a
    // tspan of its own.
    const std::vector<std::string> expected = {"About Dorvalet", "Dorvalet", "Version 1.0", "OK"};
    EXPECT_EQ(svg.strings(dialog + "//s:text"), expected);
    // Centred text is anchored at the middle of its control: (260 + 430) / 2 = 345.
    EXPECT_EQ(svg.strings(dialog + "//s:text[@text-anchor='middle'][.='Dorvalet']/@x"),
              std::vector<std::string>{"345"});
    EXPECT_EQ(svg.strings(dialog + "//s:tspan[@text-decoration='underline']"),
              std::vector<std::string>{"O"});
    // This is the colour of the icon that aboutBox() gives its first control.
    EXPECT_GT(svg.count(dialog + "//s:rect[@fill='#123456']"), 0u);
}

TEST(Picture, ShowsTheHourglassOnlyWhileTheCursorWaits)
{
    plat::DesktopView desktop;
    desktop.windows = {programWindow(0x0A2C, "Edit")};
    EXPECT_EQ(Svg(picture::renderDesktopSvg(desktop)).count("//s:g[@class='cursor wait']"), 0u);
    desktop.cursor = plat::CursorShape::Wait;
    EXPECT_EQ(Svg(picture::renderDesktopSvg(desktop)).count("//s:g[@class='cursor wait']"), 1u);
}

// Right minus left is 100 - 300 = -200 here, and a negative width or height is an error in SVG.
// The second window is a message box of 8 x 8 pixels, where sizes reckoned by taking borders or a
// caption away could also fall below zero.
TEST(Picture, DrawsNoNegativeSizeForAnInsideOutWindow)
{
    plat::WindowView window = programWindow(0x0A2C, "Backwards");
    window.rect = {300, 200, 100, 50};
    plat::DesktopView desktop;
    desktop.windows = {window, messageBox(0x0B00, "", 0, {})};
    desktop.windows[1].rect = {0, 0, 8, 8};
    const Svg svg(picture::renderDesktopSvg(desktop));
    ASSERT_TRUE(svg.wellFormed());
    // Looks at every element of the document, whatever its name or namespace.
    EXPECT_EQ(svg.count("//*[starts-with(@width,'-') or starts-with(@height,'-')]"), 0u);
}

// The caption in the bytes of code page 1252, as a window holds it, and the UTF-8 text that must
// be read back from the picture.
struct HostileCaption {
    std::string cp1252;
    std::string utf8;
};

std::ostream& operator<<(std::ostream& out, const HostileCaption& c)
{
    // PrintToString escapes control and other unprintable bytes, so a failure message stays
    // readable.
    return out << testing::PrintToString(c.cp1252);
}

class PictureEscaping : public testing::TestWithParam<HostileCaption> {};

// The same text goes through each place that takes one: caption, box text, button label, icon
// title and program caption. All three windows must give it back as their title after parsing.
TEST_P(PictureEscaping, KeepsTheDocumentWellFormedAndTheTextReadable)
{
    plat::DesktopView desktop;
    plat::WindowView box = messageBox(0x0B00, GetParam().cp1252, 0x10, {GetParam().cp1252});
    box.caption = GetParam().cp1252;
    desktop.windows = {box, iconWindow(0x0A20, GetParam().cp1252, 0),
                       programWindow(0x0A2C, GetParam().cp1252)};
    const Svg svg(picture::renderDesktopSvg(desktop));
    ASSERT_TRUE(svg.wellFormed());
    const std::vector<std::string> expected(3, GetParam().utf8);
    EXPECT_EQ(svg.strings("//s:g[@class='window']/s:title"), expected);
    EXPECT_EQ(svg.strings(windowPath("0x0A2C") + "//s:text"),
              std::vector<std::string>{GetParam().utf8});
}

// Markup characters must come back unchanged. Bytes 0x80 to 0x9F go through the code page, so 0x80
// becomes U+20AC, and the five it leaves unassigned are dropped. Control characters are dropped
// too, most of them being forbidden in XML 1.0, but a tab turns into a space. The literal before
// "assigned" is split because its first letter would otherwise be read as another hex digit of
// \x9D.
INSTANTIATE_TEST_SUITE_P(
    Captions, PictureEscaping,
    testing::Values(HostileCaption{"<script>alert('x')</script>", "<script>alert('x')</script>"},
                    HostileCaption{"A & B \"quoted\" ]]> <!--", "A & B \"quoted\" ]]> <!--"},
                    HostileCaption{"Caf\xE9 \xA9 1992", "Caf\u00E9 \u00A9 1992"},
                    HostileCaption{"\x80 \x85 \x99 \x9F", "\u20AC \u2026 \u2122 \u0178"},
                    HostileCaption{"bell\x07\x1B[0m\x7F!", "bell[0m!"},
                    HostileCaption{"un\x81\x8D\x8F\x90\x9D"
                                   "assigned",
                                   "unassigned"},
                    HostileCaption{"tab\tbed", "tab bed"}));

// Lets a second, independent SVG reader judge the picture; where the tool is not installed the
// test is skipped, not failed.
TEST(PictureRendering, RsvgConvertTurnsItIntoAPng)
{
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "rsvg-convert is not installed";
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("picture_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    plat::DesktopView desktop = busyDesktop();
    desktop.windows.push_back(programWindow(0x0C00, "<&>\"'\x01\x80\xFF"));
    plat::WindowView options = aboutBox(0x0C10);
    // These controls replace those of the about box, to bring button styles and control classes
    // into the picture that busyDesktop() lacks.
    options.controls = {control("BUTTON", "Options", 0x7, {210, 180, 430, 260}),
                        control("BUTTON", "&Autosave", 0x3, {220, 196, 420, 212}),
                        control("BUTTON", "Ask", 0x9, {220, 216, 420, 232}),
                        control("EDIT", "1000", 0x0, {220, 236, 300, 256}),
                        control("STATIC", "", 0x7, {310, 236, 420, 256}),
                        control("SCROLLBAR", "", 0x0, {200, 262, 440, 270})};
    desktop.windows.push_back(options);
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before the converter opens it.
    std::ofstream(folder / "desktop.svg") << picture::renderDesktopSvg(desktop);
    const std::string command = "rsvg-convert -o '" + (folder / "desktop.png").string() + "' '" +
                                (folder / "desktop.svg").string() + "'";
    const int status = std::system(command.c_str());
    // Starts as eight zero bytes, so a PNG that is missing or too short cannot match the
    // signature.
    std::string signature(8, '\0');
    std::ifstream(folder / "desktop.png", std::ios::binary).read(signature.data(), 8);
    // Cleared away before the checks, so the folder goes whether they pass or fail.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1A\n");
}

} // namespace
