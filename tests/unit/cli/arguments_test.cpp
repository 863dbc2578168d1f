/*
 * Checks how typed words become checked values: DOS paths, module names, window names, buttons and
 * numbers. A checker or parser answers with a string that is empty when the word is good and
 * otherwise holds the reason; the parsers also write their result through their last argument. The
 * window and button tests assert success before they look at that result, since it means nothing
 * after a refusal.
 */
#include "arguments.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

struct PathCase {
    const char* path;
    bool accepted;
};

// GoogleTest finds this through the type's namespace when it prints a parameter, so a failing case
// shows its path instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PathCase& c)
{
    return out << ::testing::PrintToString(c.path);
}

class DosPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(DosPaths, AreRefusedWhereTheDiskWouldRefuseThem)
{
    // Only acceptance is compared, so the wording of a refusal may change without touching this
    // table.
    EXPECT_EQ(checkDosPath(GetParam().path).empty(), GetParam().accepted) << GetParam().path;
}

// Two dots may cancel a folder named before them: C:\APPS\..\EDIT.EXE goes one down and one up and
// passes, while \APPS\..\..\EDIT.EXE goes one down and two up and fails.
INSTANTIATE_TEST_SUITE_P(
    Paths, DosPaths,
    ::testing::Values(PathCase{"C:\\APPS\\EDIT.EXE", true}, PathCase{"c:/apps/edit.exe", true},
                      PathCase{"EDIT.EXE", true}, PathCase{"C:\\APPS\\..\\EDIT.EXE", true},
                      PathCase{"..\\EDIT.EXE", true}, // from where it is
                      PathCase{"C:\\", true}, PathCase{"C:\\..\\EDIT.EXE", false},
                      PathCase{"\\APPS\\..\\..\\EDIT.EXE", false}, PathCase{"", false},
                      PathCase{"1:\\EDIT.EXE", false}, PathCase{"C:\\A:B", false},
                      PathCase{"C:\\ED*T.EXE", false}, PathCase{"C:\\...\\EDIT.EXE", false}));

TEST(ModuleNames, AreFullFileNames)
{
    EXPECT_EQ(checkModuleName("C:\\APPS\\EDIT.EXE"), "");
    EXPECT_NE(checkModuleName("EDIT.EXE"), "");
    // A drive and colon are not enough: without the backslash the file depends on the drive's
    // current directory.
    EXPECT_NE(checkModuleName("C:EDIT.EXE"), "");
}

TEST(WindowNames, AreACaptionAHandleOrAModule)
{
    WindowName name;
    // With true the text is taken as a caption; with false its form decides, 0x for a handle and
    // otherwise a module.
    ASSERT_EQ(parseWindowName({"Edit", true}, name), "");
    EXPECT_EQ(name.kind, WindowName::Kind::Caption);
    EXPECT_EQ(name.text, "Edit");

    ASSERT_EQ(parseWindowName({"0x0a2C", false}, name), "");
    EXPECT_EQ(name.kind, WindowName::Kind::Handle);
    EXPECT_EQ(name.handle, 0x0A2C);

    ASSERT_EQ(parseWindowName({"C:\\APPS\\EDIT.EXE", false}, name), "");
    EXPECT_EQ(name.kind, WindowName::Kind::Module);
}

TEST(WindowNames, RefuseAHandleWithoutFourHexDigitsAndAShortModuleName)
{
    WindowName name;
    EXPECT_NE(parseWindowName({"0x12", false}, name), "");
    EXPECT_NE(parseWindowName({"0x0A2G", false}, name), "");
    EXPECT_NE(parseWindowName({"0x0A2C0", false}, name), "");
    EXPECT_NE(parseWindowName({"EDIT.EXE", false}, name), "");
}

TEST(Buttons, AreSpelledAsTheMachineSpellsThemWhateverTheCase)
{
    std::string button;
    ASSERT_EQ(parseButton("yes", button), "");
    EXPECT_EQ(button, "Yes");
    ASSERT_EQ(parseButton("CANCEL", button), "");
    EXPECT_EQ(button, "Cancel");
    ASSERT_EQ(parseButton("ok", button), "");
    EXPECT_EQ(button, "OK");
    // A command id passes through as typed; 70000 below is refused, being more than 16 bits can
    // hold.
    ASSERT_EQ(parseButton("102", button), "");
    EXPECT_EQ(button, "102");
    EXPECT_NE(parseButton("Maybe", button), "");
    EXPECT_NE(parseButton("70000", button), "");
}

TEST(Numbers, NameTheWordThatIsNotOneAndTheRangeMissed)
{
    long value = 0;
    EXPECT_EQ(parseInteger("-4", -10, 10, value), "");
    EXPECT_EQ(value, -4);
    EXPECT_EQ(parseInteger("ten", 0, 10, value), "'ten' is not a number");
    EXPECT_EQ(parseInteger("10x", 0, 10, value), "'10x' is not a number");
    EXPECT_EQ(parseInteger("", 0, 10, value), "'' is not a number");
    EXPECT_EQ(parseInteger("11", 0, 10, value), "'11' is out of range (0 to 10)");
    // Twenty digits overflow even a 64-bit long, yet this must read as out of range and not as a
    // word that is no number.
    EXPECT_EQ(parseInteger("99999999999999999999", 0, 10, value),
              "'99999999999999999999' is out of range (0 to 10)");
}

} // namespace
} // namespace cli
