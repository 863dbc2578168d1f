// The icon each application gets: the theme's image nearest 32 pixels, else a plain icon file,
// made into the machine's 32 x 32 icon.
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

std::optional<plat::IconImage> iconOfTheOneApplication(const HostFixture& host,
                                                       const std::string& icon)
{
    host.program("app");
    host.entry("system/app.desktop",
               "[Desktop Entry]\nType=Application\nName=App\nExec=app\nIcon=" + icon + "\n");
    const std::vector<plat::HostApplication> applications = host.read();
    // No value here means either that the entry did not make exactly one application or that the
    // application has no icon.
    if (applications.size() != 1) return std::nullopt;
    return applications[0].icon;
}

TEST(HostApplicationIcons, ComeFromTheThemesSizeNearest32AndTheLargerOfTwoAsNear)
{
    struct Case {
        std::vector<int> sizes; // the theme's size folders that hold the icon
        int chosen;
    };
    // 24 is 8 away from 32 and 48 is 16 away, so 24 wins; 16 and 48 are both 16 away, so the
    // larger is taken.
    for (const Case& c : {Case{{16, 32, 48}, 32}, Case{{16, 24, 48, 256}, 24}, Case{{16, 48}, 48},
                          Case{{256, 128, 64}, 64}, Case{{22}, 22}}) {
        HostFixture host;
        for (int size : c.sizes) {
            const std::string side = std::to_string(size);
            host.png("icons/hicolor/" + side + "x" + side + "/apps/app.png", size,
                     colourOfSize(size));
        }
        // A decoy: at 40 it is nearer to 32 than the lone 22, yet the theme's image has to win
        // over a plain file.
        host.png("pixmaps/app.png", 40, kRed);
        const std::optional<plat::IconImage> icon = iconOfTheOneApplication(host, "app");
        ASSERT_TRUE(icon) << c.chosen;
        EXPECT_EQ(icon->width, 32);
        EXPECT_EQ(icon->height, 32);
        ASSERT_EQ(icon->pixels.size(), 32u * 32u);
        EXPECT_EQ(icon->pixels[0], colourOfSize(c.chosen)) << c.chosen;
    }
}

TEST(HostApplicationIcons, FallBackToPlainIconFilesAndTakeAbsolutePathsAsTheyAre)
{
    struct Case {
        const char* name;
        std::string icon; // the entry's Icon, "ROOT" standing for the fixture's folder
        std::optional<uint32_t> colour;
    };
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader
    // that did not turn the pipe away would hang the test.
    for (const Case& c : {
             Case{"PlainIconFile", "plain", kGreen},
             Case{"NameWithItsExtension", "plain.png", kGreen},
             Case{"AbsolutePath", "ROOT/elsewhere/mine.png", kBlue},
             Case{"OnlyAVectorImage", "vector", std::nullopt},
             Case{"ScaledFolderIsNoSize", "scaled", std::nullopt},
             Case{"NotAPng", "broken", std::nullopt},
             Case{"NoSuchIcon", "missing", std::nullopt},
             Case{"AbsolutePathOfAPipe", "ROOT/pipe", std::nullopt},
             Case{"NameIsNoPath", "../pixmaps/plain", std::nullopt},
         }) {
        HostFixture host;
        host.png("pixmaps/plain.png", 32, kGreen);
        host.png("elsewhere/mine.png", 16, kBlue);
        host.file("icons/hicolor/scalable/apps/vector.svg", "<svg/>");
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
    // host.read() would build its own folder list without user-icons, so the changed list is
    // passed directly.
    const std::vector<plat::HostApplication> applications = plat::readHostApplications(folders);
    ASSERT_EQ(applications.size(), 1u);
    ASSERT_TRUE(applications[0].icon);
    EXPECT_EQ(applications[0].icon->pixels[0], kGreen);
}

TEST(HostApplicationIcons, AreOpaqueWhereTheImageIsHalfOpaqueOrMoreAndKeepTheirColour)
{
    HostFixture host;
    // 0x7F is 127 of 255, just under half, and 0x80 is 128, just over. Left multiplied by its
    // alpha, the half image's red would be 0x80 instead of 0xFF.
    host.png("pixmaps/faint.png", 8, 0x7FFF0000);
    host.png("pixmaps/half.png", 8, 0x80FF0000);
    const std::optional<plat::IconImage> faint =
        plat::readPngIcon(host.root() / "pixmaps/faint.png");
    const std::optional<plat::IconImage> half = plat::readPngIcon(host.root() / "pixmaps/half.png");
    ASSERT_TRUE(faint && half);
    EXPECT_EQ(faint->pixels[0], 0u);
    EXPECT_EQ(half->pixels[0], kRed);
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
