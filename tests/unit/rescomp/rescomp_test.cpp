// The resource compiler: what it makes of a script and of pixel files, and how it reports
// their faults.
#include "compile.h"
#include "encode.h"
#include "pixels.h"
#include "resource_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

using rescomp::Bytes;

// Takes a plain function pointer, so a lambda passed here must capture nothing. Only
// std::runtime_error becomes text; an exception of another type goes through to the test framework
// and fails the test.
std::string errorOf(void (*action)(const std::string&), const std::string& input)
{
    try {
        action(input);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    // Returned when the action throws nothing, so a fault that goes unreported shows up as a
    // readable mismatch with the expected message.
    return "no error";
}

// Drops the parsed script to fit the signature errorOf needs. The name given here is the one the
// expected messages start with.
void parse(const std::string& source)
{
    rescomp::parseScript(source, "test.rc");
}
void readPixels(const std::string& source)
{
    rescomp::readPixelFile(source, "icon.txt");
}

std::string pixelFile(const std::string& legend, const std::string& rows)
{
    return "; a test image\ncolours 16\n" + legend + "pixels\n" + rows;
}

// Each row is 32 dots, so the legend used with it has to define '.'.
std::string blankRows(int count)
{
    std::string rows;
    for (int i = 0; i < count; ++i) rows += std::string(32, '.') + "\n";
    return rows;
}

// Reads low byte first: 0x01 then 0x02 gives 0x0201. The index is not checked here, so the caller
// makes sure that at + 1 lies within the bytes.
unsigned word(const Bytes& bytes, size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8);
}

uint32_t dword(const Bytes& bytes, size_t at)
{
    return word(bytes, at) | (uint32_t(word(bytes, at + 2)) << 16);
}

struct ErrorCase {
    const char* what;
    std::string input;
    std::string message; // the whole message, file:line first
};

// Lets GoogleTest print a failing case by its short name. It stands in the namespace of ErrorCase
// so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const ErrorCase& c)
{
    return out << c.what;
}

class ScriptErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptErrorTest, NamesFileAndLine)
{
    EXPECT_EQ(errorOf(parse, GetParam().input), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Rescomp, ScriptErrorTest,
    testing::Values(
        ErrorCase{"unknown statement", "// icons\nX MENU\n",
                  "test.rc:2: expected ICON or DIALOG after 'X', found 'MENU'"},
        ErrorCase{"unclosed text", "X DIALOG 0, 0, 1, 1\nCAPTION \"About\n",
                  "test.rc:2: text is not closed"},
        ErrorCase{"unknown style", "X DIALOG 0, 0, 1, 1\nSTYLE WS_CAPTION | WS_FANCY\n{}\n",
                  "test.rc:2: unknown name 'WS_FANCY'"},
        ErrorCase{"missing comma", "X DIALOG 0, 0 1, 1\n{}\n",
                  "test.rc:1: expected ',', found '1'"},
        ErrorCase{"missing END", "X DIALOG 0, 0, 1, 1\nBEGIN\n  CTEXT \"a\", -1, 0, 0, 9, 9\n",
                  "test.rc:4: the dialog has no END"},
        ErrorCase{"control too short", "X DIALOG 0, 0, 1, 1\n{\nCTEXT \"a\", -1, 0, 0, 9\n}\n",
                  "test.rc:4: expected ',', found '}'"},
        ErrorCase{"unknown control", "X DIALOG 0, 0, 1, 1\n{\nLISTBOX 1, 0, 0, 9, 9\n}\n",
                  "test.rc:3: expected a control (CTEXT, LTEXT, ICON, DEFPUSHBUTTON, PUSHBUTTON, "
                  "CHECKBOX or EDITTEXT), found 'LISTBOX'"},
        ErrorCase{"coordinate too large", "X DIALOG 0, 0, 40000, 1\n{}\n",
                  "test.rc:1: the dialog's width does not fit in 16 bits"},
        ErrorCase{"dialog twice", "X DIALOG 0, 0, 1, 1\n{}\n\nx DIALOG 0, 0, 1, 1\n{}\n",
                  "test.rc:4: the dialog 'x' is already defined at line 1"},
        ErrorCase{"stray character", "X ICON \"a.txt\"\n#include <windows.h>\n",
                  "test.rc:2: unexpected character '#'"},
        ErrorCase{"unclosed comment", "/* icons\n\nX ICON \"a.txt\"\n",
                  "test.rc:1: comment is not closed"}));

class PixelErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(PixelErrorTest, NamesFileAndLine)
{
    EXPECT_EQ(errorOf(readPixels, GetParam().input), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Rescomp, PixelErrorTest,
    testing::Values(
        ErrorCase{"no colour count", "K black\n",
                  "icon.txt:1: expected 'colours 2' or 'colours 16' first"},
        ErrorCase{"unknown colour", "colours 2\nK black\nr red\n",
                  "icon.txt:3: unknown colour 'red'; this image takes black, white or transparent"},
        ErrorCase{"legend twice", "colours 16\nK black\nK navy\n",
                  "icon.txt:3: 'K' is already in the legend"},
        ErrorCase{"pixel not in legend",
                  pixelFile(". transparent\n", "..X" + std::string(29, '.') + "\n"),
                  "icon.txt:5: 'X' in column 3 is not in the legend"},
        ErrorCase{"short row",
                  pixelFile(". transparent\n", blankRows(2) + std::string(31, '.') + "\n"),
                  "icon.txt:7: a row holds 32 pixels, this one 31"},
        ErrorCase{"too few rows", pixelFile(". transparent\n", blankRows(30)),
                  "icon.txt:34: expected 32 rows of pixels after line 4, found 30"},
        ErrorCase{"text after the rows", pixelFile(". transparent\n", blankRows(32) + "\nmore\n"),
                  "icon.txt:38: only blank lines and comments may follow the 32 rows of pixels"},
        ErrorCase{"no pixels line", "colours 16\n. transparent\n",
                  "icon.txt:2: the file ends before its 'pixels' line"}));

TEST(Rescomp, ControlsAddTheirStyleToTheDefaultOfTheirKind)
{
    rescomp::ResourceScript script = rescomp::parseScript(
        "/* about */ BOX DIALOG 1, 2, 0x30L, 4 STYLE DS_MODALFRAME\n"
        "{\n"
        "  CTEXT \"Hi\", -1, 0, 5, 144, 8\n"
        "  ICON APP, -1, 61, 20\n"
        "  DEFPUSHBUTTON \"OK\", IDOK, 53, 64, 32, 14, WS_GROUP // the only tab stop\n"
        "}\n",
        "test.rc");
    ASSERT_EQ(script.dialogs.size(), 1u);
    const rescomp::DialogStatement& dialog = script.dialogs[0];
    EXPECT_EQ(dialog.cx, 0x30);
    EXPECT_EQ(dialog.style, 0x80u) << "STYLE replaces the default style of a dialog";
    ASSERT_EQ(dialog.controls.size(), 3u);
    // WS_CHILD, WS_VISIBLE and WS_GROUP (0x50020000) with SS_CENTER (1).
    EXPECT_EQ(dialog.controls[0].style, 0x50020001u);
    // The script's -1 kept as an unsigned 16-bit number.
    EXPECT_EQ(dialog.controls[0].id, 0xFFFF);
    EXPECT_EQ(dialog.controls[1].text, "APP");
    EXPECT_EQ(dialog.controls[1].cx, 0) << "an icon control takes the icon's size";
    EXPECT_EQ(dialog.controls[1].style, 0x50000003u);
    // WS_CHILD, WS_VISIBLE and WS_TABSTOP with BS_DEFPUSHBUTTON make 0x50010001; the WS_GROUP
    // written in the script adds 0x00020000.
    EXPECT_EQ(dialog.controls[2].style, 0x50030001u);
    EXPECT_EQ(dialog.controls[2].classCode, 0x80);
}

TEST(Rescomp, QuotedTextsTakeDoubledAndEscapedQuotes)
{
    // Once C++ has read its own escapes, the script holds both ways of quoting: ""b"" doubled and
    // \"c\" with backslashes.
    rescomp::ResourceScript script = rescomp::parseScript(
        "X DIALOG 0, 0, 1, 1 CAPTION \"a \"\"b\"\" \\\"c\\\" d\\\\e\" {}", "t.rc");
    EXPECT_EQ(script.dialogs.at(0).caption, "a \"b\" \"c\" d\\e");
}

// Rows are stored from the bottom up, the leftmost pixel in the high bits of its byte.
TEST(Rescomp, IconImagesStoreRowsBottomUpLeftmostPixelHigh)
{
    std::string rows =
        "rs" + std::string(30, '.') + "\n" + blankRows(30) + std::string(31, '.') + "w\n";
    rescomp::PixelImage image = rescomp::readPixelFile(
        pixelFile(". transparent\nr red\ns silver\nw white\n", rows), "i.txt");
    Bytes bytes = rescomp::encodeIconImage(image);
    // 40 bytes of header, 16 palette entries of 4, 32 colour rows of 16 bytes and 32 mask rows of
    // 4: 40 + 64 + 512 + 128.
    ASSERT_EQ(bytes.size(), 744u);
    const size_t colours = 40 + 16 * 4, mask = colours + 512;
    EXPECT_EQ(bytes[colours + 31 * 16], 0x97) << "top row, stored last: red (9) then silver (7)";
    EXPECT_EQ(bytes[colours + 15], 0x0F) << "bottom row, stored first: white (15) at its right end";
    // A mask bit is 1 where the pixel is transparent, so two opaque pixels at the left give
    // 00111111.
    EXPECT_EQ(bytes[mask + 31 * 4], 0x3F) << "the two opaque pixels of the top row";
    EXPECT_EQ(bytes[mask + 3], 0xFE) << "the opaque pixel at the bottom right";
    // First byte of the second row from the bottom, which is wholly transparent.
    EXPECT_EQ(bytes[mask + 4], 0xFF);
}

TEST(Rescomp, TwoColourImagesPackEightPixelsABytes)
{
    std::string rows = "-#" + std::string(30, '.') + "\n" + blankRows(31);
    rescomp::PixelImage image = rescomp::readPixelFile(
        "colours 2\n# black\n- white\n. transparent\npixels\n" + rows, "i.txt");
    Bytes bytes = rescomp::encodeIconImage(image);
    // 40 + 2 * 4 + 128 + 128: at one bit a pixel the colour rows are as long as the mask rows, 4
    // bytes each.
    ASSERT_EQ(bytes.size(), 304u);
    // The header's image size counts the colour rows and the mask together.
    EXPECT_EQ(dword(bytes, 20), 256u);
    EXPECT_EQ(dword(bytes, 44), 0xFFFFFFu) << "palette entry 1 is white";
    const size_t colours = 40 + 2 * 4, mask = colours + 128;
    EXPECT_EQ(bytes[colours + 31 * 4], 0x80) << "white at the top left, stored last";
    EXPECT_EQ(bytes[mask + 31 * 4], 0x3F);
}

// Images are numbered from 1 across the script, in the order the groups name them.
TEST(Rescomp, CompilingNumbersImagesAcrossGroupsAndReportsMissingFiles)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rescomp-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Each of these streams is a temporary, closed at the end of its statement, so the files are
    // complete before the compiler reads them.
    std::ofstream(folder / "a.txt") << pixelFile(". transparent\n", blankRows(32));
    std::ofstream(folder / "ok.rc") << "A ICON \"a.txt\", \"a.txt\"\nB ICON \"a.txt\"\n";
    std::ofstream(folder / "bad.rc") << "\nA ICON \"a.txt\",\n  \"gone.txt\"\n";

    std::vector<rescomp::CompiledResource> resources = rescomp::compileScript(folder / "ok.rc");
    std::filesystem::path bad = folder / "bad.rc";
    std::string error =
        errorOf([](const std::string& path) { rescomp::compileScript(path); }, bad.string());
    // Removed before the checks, because a failing ASSERT leaves the test at once and would keep
    // the folder.
    std::filesystem::remove_all(folder);

    // Each group comes before its images: A, 1, 2, B, 3. The same a.txt named three times makes
    // three images.
    ASSERT_EQ(resources.size(), 5u);
    EXPECT_EQ(resources[0].name, "\"A\"");
    EXPECT_EQ(resources[2].name, "MAKEINTRESOURCE(2)");
    EXPECT_EQ(resources[4].name, "MAKEINTRESOURCE(3)");
    EXPECT_EQ(word(resources[3].bytes, 4), 1u) << "group B holds one image";
    // A group starts with a 6-byte header, and the image number is at offset 12 of the entry that
    // follows.
    EXPECT_EQ(word(resources[3].bytes, 6 + 12), 3u) << "group B names image 3";
    EXPECT_EQ(error, "bad.rc:2: cannot read gone.txt");
}

} // namespace
