// An icon theme's directories as its index.theme gives them, or as its folders' names tell them
// when it has none, and how far each is from the size an icon is shown at, as an icon theme's
// lookup measures it.
#include "theme_index.h"

#include <gtest/gtest.h>

namespace {

using plat::ThemeDirectory;
using plat::ThemeDirectoryType;

// The order is that of Directories, not of the groups: 48x48/apps comes first though its group is
// third.
TEST(ThemeIndex, ListsTheDirectoriesInTheOrderTheThemeGives)
{
    const std::optional<std::vector<ThemeDirectory>> directories = plat::readThemeIndex(
        "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps,16x16/apps,16x16@2/apps,"
        "scalable/apps,nosize/apps,unlisted\n\n"
        "[16x16/apps]\nSize=16\nType=Threshold\n\n"
        "[16x16@2/apps]\nSize=16\nScale=2\n\n"
        "[48x48/apps]\nSize=48\nType=Fixed\n\n"
        "[scalable/apps]\nMinSize=1\nSize=128\nMaxSize=256\nType=Scalable\n\n"
        "[nosize/apps]\nType=Fixed\n");
    ASSERT_TRUE(directories);
    // The numbers are the size, the smallest and largest size, and the threshold. Without MinSize
    // and MaxSize both repeat Size, and the threshold is 2 when the index gives none.
    const std::vector<ThemeDirectory> expected = {
        {"48x48/apps", ThemeDirectoryType::Fixed, 48, 48, 48, 2},
        {"16x16/apps", ThemeDirectoryType::Threshold, 16, 16, 16, 2},
        {"scalable/apps", ThemeDirectoryType::Scalable, 128, 1, 256, 2},
    };
    EXPECT_EQ(*directories, expected)
        << "a directory of another scale, one without a Size and one without a group are left out";
    EXPECT_FALSE(plat::readThemeIndex("[Icon Theme]\nName=None\n")) << "no Directories";
    EXPECT_FALSE(plat::readThemeIndex("Directories=a\n")) << "no [Icon Theme] group";
}

// The names come shuffled and with one twice; the result is by rising size, each once, the
// scalable folder last. Names with a scale or without a size are dropped.
TEST(ThemeIndex, WithoutAnIndexTheFoldersNamesGiveTheDirectories)
{
    const std::vector<ThemeDirectory> directories = plat::themeDirectoriesFromNames(
        {"scalable/apps", "48x48/apps", "16x16/apps", "32x32@2/apps", "icons/apps", "48x48/apps"});
    const std::vector<ThemeDirectory> expected = {
        {"16x16/apps", ThemeDirectoryType::Threshold, 16, 16, 16, 2},
        {"48x48/apps", ThemeDirectoryType::Threshold, 48, 48, 48, 2},
        {"scalable/apps", ThemeDirectoryType::Scalable, 128, 1, 512, 2},
    };
    EXPECT_EQ(directories, expected);
}

// A fixed directory counts from its size: 46 is 2 from 48. A threshold of 2 makes 46 to 50 match,
// but beyond that the distance is again from 48, so 32 is 16 away. A scalable one counts from the
// nearer end of its range, 16 to 256: 8 is 8 away, 512 is 256.
TEST(ThemeIndex, TheDistanceOfADirectoryFromASize)
{
    const ThemeDirectory fixed{"f", ThemeDirectoryType::Fixed, 48, 48, 48, 2};
    const ThemeDirectory threshold{"t", ThemeDirectoryType::Threshold, 48, 48, 48, 2};
    const ThemeDirectory scalable{"s", ThemeDirectoryType::Scalable, 128, 16, 256, 2};
    // Holds references, so the three directories above must outlive the table.
    struct Case {
        const ThemeDirectory& directory;
        int size;
        int distance;
    } cases[] = {
        {fixed, 48, 0},     {fixed, 46, 2},       {fixed, 64, 16},     {threshold, 46, 0},
        {threshold, 50, 0}, {threshold, 32, 16},  {threshold, 64, 16}, {scalable, 32, 0},
        {scalable, 8, 8},   {scalable, 512, 256},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::sizeDistance(c.directory, c.size), c.distance)
            << c.directory.name << " for " << c.size;
}

} // namespace
