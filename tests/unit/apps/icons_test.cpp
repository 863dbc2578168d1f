// The icon each application gets: the theme's image from the directory nearest 32 pixels, as an
// icon theme's lookup chooses it, else a plain icon file, read (PNG, SVG or XPM) at 32 x 32
// when it is shown; an image too large to be an icon is refused from its header.
#include "app_fixture.h"
#include "icon_image.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Plants PNG images of known plain colours in the fixture's theme and pixmap folders and reads the
// icon's pixels back to tell which image was chosen and how it was converted. The tests of choice
// go through a complete application entry and readHostApplications; the last two call readPngIcon
// and iconFromPixels directly. Colours are 0xAARRGGBB, and pixel x of row y in an icon is at y *
// 32 + x.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// A colour for each size, so that the icon tells which image it was made from.
uint32_t colourOfSize(int size)
{
    // Size 32 gives the opaque grey 0xFF202020. 256 does not fit a channel and spills into the
    // next, giving 0xFF010100, which still differs from the other sizes' colours.
    return 0xFF000000 | uint32_t(size) << 16 | uint32_t(size) << 8 | uint32_t(size);
}

std::vector<std::filesystem::path> iconFilesOfTheOneApplication(const HostFixture& host,
                                                                const std::string& icon)
{
    host.program("app");
    host.entry("system/app.desktop",
               "[Desktop Entry]\nType=Application\nName=App\nExec=app\nIcon=" + icon + "\n");
    const std::vector<plat::HostApplication> applications = host.read();
    if (applications.size() != 1) return {};
    return applications[0].iconFiles;
}

std::optional<plat::IconImage> iconOfTheOneApplication(const HostFixture& host,
                                                       const std::string& icon)
{
    return plat::readHostIcon(iconFilesOfTheOneApplication(host, icon)).icon;
}

std::string squareSvg(const char* colour)
{
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">") +
           "<rect width=\"16\" height=\"16\" fill=\"" + colour + "\"/></svg>\n";
}

// The theme's directories as hicolor's index.theme lists them, the smaller first.
TEST(HostApplicationIcons, ComeFromTheThemeDirectoryNearest32)
{
    struct Case {
        const char* name;
        std::vector<int> sizes;    // the theme's size folders that hold the icon
        bool scalable;             // and its scalable folder
        std::optional<int> chosen; // nullopt: the scalable image
    };
    for (const Case& c : {
             Case{"TheSizeItself", {16, 32, 48}, true, 32},
             Case{"WithinTheThreshold", {16, 30, 48}, false, 30},
             Case{"TheNearest", {16, 24, 48, 256}, false, 24},
             Case{"OfTwoAsNearTheFirstInTheThemesOrder", {16, 48}, false, 16},
             Case{"TheNearestOfLargerOnes", {256, 128, 64}, false, 64},
             Case{"TheOnlyOne", {22}, false, 22},
             Case{"AScalableImageMatchesAnySize", {16, 48}, true, std::nullopt},
         }) {
        HostFixture host;
        for (int size : c.sizes) {
            const std::string side = std::to_string(size);
            host.png("icons/hicolor/" + side + "x" + side + "/apps/app.png", size,
                     colourOfSize(size));
        }
        if (c.scalable) host.file("icons/hicolor/scalable/apps/app.svg", squareSvg("#0000ff"));
        host.png("pixmaps/app.png", 40, kRed);
        const std::optional<plat::IconImage> icon = iconOfTheOneApplication(host, "app");
        ASSERT_TRUE(icon) << c.name;
        EXPECT_EQ(icon->width, 32);
        EXPECT_EQ(icon->height, 32);
        ASSERT_EQ(icon->pixels.size(), 32u * 32u);
        EXPECT_EQ(icon->pixels[16 * 32 + 16], c.chosen ? colourOfSize(*c.chosen) : kBlue) << c.name;
    }
}

// A theme's index.theme decides which directories there are and what sizes they hold: a folder it
// does not list is no directory of the theme.
TEST(HostApplicationIcons, FollowTheThemesIndex)
{
    HostFixture host;
    host.file("icons/hicolor/index.theme",
              "[Icon Theme]\nName=Hicolor\nDirectories=big/apps,small/apps\n\n"
              "[big/apps]\nSize=64\nType=Fixed\n\n[small/apps]\nSize=32\nType=Fixed\n");
    host.png("icons/hicolor/big/apps/app.png", 64, kRed);
    host.png("icons/hicolor/small/apps/app.png", 32, kGreen);
    host.png("icons/hicolor/32x32/apps/app.png", 32, kBlue);
    host.png("pixmaps/app.png", 32, kBlue);
    const std::vector<std::filesystem::path> files = iconFilesOfTheOneApplication(host, "app");
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0], host.root() / "icons/hicolor/small/apps/app.png");
    EXPECT_EQ(files[1], host.root() / "icons/hicolor/big/apps/app.png");
    EXPECT_EQ(files[2], host.root() / "pixmaps/app.png")
        << "the folder the index does not list is left out";
}

TEST(HostApplicationIcons, FallBackToPlainIconFilesAndTakeAbsolutePathsAsTheyAre)
{
    struct Case {
        const char* name;
        std::string icon; // the entry's Icon, "ROOT" standing for the fixture's folder
        std::optional<uint32_t> colour;
    };
    for (const Case& c : {
             Case{"PlainIconFile", "plain", kGreen},
             Case{"NameWithItsExtension", "plain.png", kGreen},
             Case{"AbsolutePath", "ROOT/elsewhere/mine.png", kBlue},
             Case{"AVectorImage", "vector", kBlue},
             Case{"AnXpmImage", "pixmap", kRed},
             Case{"APlainVectorFile", "plainvector.svg", kGreen},
             Case{"ScaledFolderIsNoSize", "scaled", std::nullopt},
             Case{"NotAnImage", "broken", std::nullopt},
             Case{"NoSuchIcon", "missing", std::nullopt},
             Case{"AbsolutePathOfAPipe", "ROOT/pipe", std::nullopt},
             Case{"NameIsNoPath", "../pixmaps/plain", std::nullopt},
         }) {
        HostFixture host;
        host.png("pixmaps/plain.png", 32, kGreen);
        host.png("elsewhere/mine.png", 16, kBlue);
        host.file("icons/hicolor/scalable/apps/vector.svg", squareSvg("#0000ff"));
        host.file("pixmaps/plainvector.svg", squareSvg("#00ff00"));
        host.file("icons/hicolor/48x48/apps/pixmap.xpm",
                  "/* XPM */\nstatic char *pixmap[] = {\n\"2 2 1 1\",\n\"a c #FF0000\",\n"
                  "\"aa\",\n\"aa\"};\n");
        host.png("icons/hicolor/32x32@2/apps/scaled.png", 64, kRed);
        host.file("pixmaps/broken.png", "not a png");
        ::mkfifo((host.root() / "pipe").c_str(), 0644);
        std::string icon = c.icon;
        if (icon.starts_with("ROOT")) icon.replace(0, 4, host.root().string());
        const std::optional<plat::IconImage> image = iconOfTheOneApplication(host, icon);
        ASSERT_EQ(image.has_value(), c.colour.has_value()) << c.name;
        if (image) {
            EXPECT_EQ(image->pixels[31 * 32 + 31], *c.colour) << c.name;
        }
    }
}

TEST(HostApplicationIcons, OfTwoFilesOfOneSizeTheEarlierThemeFolderWins)
{
    HostFixture host;
    plat::HostApplicationFolders folders = host.folders();
    folders.iconThemes.insert(folders.iconThemes.begin(), host.root() / "user-icons");
    host.png("icons/hicolor/32x32/apps/app.png", 32, kRed);
    host.png("user-icons/hicolor/32x32/apps/app.png", 32, kGreen);
    host.program("app");
    host.entry("system/app.desktop",
               "[Desktop Entry]\nType=Application\nName=App\nExec=app\nIcon=app\n");
    const std::vector<plat::HostApplication> applications = plat::readHostApplications(folders);
    ASSERT_EQ(applications.size(), 1u);
    const std::optional<plat::IconImage> icon = plat::readHostIcon(applications[0].iconFiles).icon;
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->pixels[0], kGreen);
}

TEST(HostApplicationIcons, AreOpaqueWhereTheImageIsHalfOpaqueOrMoreAndKeepTheirColour)
{
    HostFixture host;
    host.png("pixmaps/faint.png", 8, 0x7FFF0000);
    host.png("pixmaps/half.png", 8, 0x80FF0000);
    const std::optional<plat::IconImage> faint =
        plat::readIconFile(host.root() / "pixmaps/faint.png").icon;
    const std::optional<plat::IconImage> half =
        plat::readIconFile(host.root() / "pixmaps/half.png").icon;
    ASSERT_TRUE(faint && half);
    EXPECT_EQ(faint->pixels[0], 0u);
    EXPECT_EQ(half->pixels[0], kRed);
}

TEST(HostApplicationIcons, AnImageOfOtherProportionsStandsInTheMiddleOfTheIcon)
{
    HostFixture host;
    host.png("pixmaps/wide.png", 64, kGreen, 32);
    const std::optional<plat::IconImage> icon =
        plat::readIconFile(host.root() / "pixmaps/wide.png").icon;
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->pixels[0], 0u) << "above the image, the icon is clear";
    EXPECT_EQ(icon->pixels[16 * 32], kGreen);
    EXPECT_EQ(icon->pixels[31 * 32], 0u);
}

// A small file may say that it holds a huge image: its header is read, and it is refused before
// a pixel of it is decoded, with the file named; a next file may still give the icon.
TEST(HostApplicationIcons, AnImageTooLargeForAnIconIsRefusedFromItsHeader)
{
    HostFixture host;
    host.pngHeader("icons/hicolor/48x48/apps/huge.png", 23000, 23000);
    host.png("pixmaps/huge.png", 32, kGreen);
    const std::filesystem::path huge = host.root() / "icons/hicolor/48x48/apps/huge.png";
    const plat::IconReading alone = plat::readIconFile(huge);
    EXPECT_FALSE(alone.icon);
    EXPECT_EQ(alone.refusal, "the icon " + huge.string() +
                                 " is 23000 x 23000 pixels, larger than the 1024 x 1024 an icon "
                                 "may be: it is left out");
    const plat::IconReading reading =
        plat::readHostIcon(iconFilesOfTheOneApplication(host, "huge"));
    ASSERT_TRUE(reading.icon);
    EXPECT_EQ(reading.icon->pixels[0], kGreen);
    EXPECT_EQ(reading.refusal, alone.refusal);
}

TEST(HostApplicationIcons, ScaleToThirtyTwoByTakingTheNearestPixel)
{
    // Two by two: each quarter of the icon takes one pixel.
    const std::vector<uint32_t> pixels = {kRed, kGreen, kBlue, 0x00FFFFFF};
    // Each source pixel covers 16 columns and 16 rows, so column 15 still takes the left one and
    // column 16 the right. The clear white pixel becomes 0, its colour dropped with its alpha.
    const plat::IconImage icon = plat::iconFromPixels(pixels.data(), 2, 2);
    ASSERT_EQ(icon.pixels.size(), 32u * 32u);
    EXPECT_EQ(icon.pixels[0], kRed);
    EXPECT_EQ(icon.pixels[15 * 32 + 15], kRed);
    EXPECT_EQ(icon.pixels[16], kGreen);
    EXPECT_EQ(icon.pixels[16 * 32], kBlue);
    EXPECT_EQ(icon.pixels[31 * 32 + 31], 0u);
}

} // namespace
