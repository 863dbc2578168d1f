// How GetProfileString reads a WIN.INI as real Windows 3.1 installations have them.
#include "profile_fixture.h"

#include <cstring>

namespace plat::testing {
namespace {

using namespace std::string_literals;

// Checks how ProfileStore reads, mostly through tables of cases: a case holds the text of WIN.INI,
// the arguments of the call and the expected result, and a parameterized test writes the file
// before it asks the store. The groups go from finding a value, through cutting it to the caller's
// buffer and listing the keys of a section, to reading numbers. Plain tests between them cover
// buffers of no size, NUL bytes, missing sections and the calls that return C++ types instead of
// filling a buffer.
struct ReadCase {
    const char* behaviour;
    std::string ini;
    const char* section;
    const char* key;
    std::string expected; // "DEFAULT" when the key is not found
};

// GoogleTest finds this operator through the namespace of ReadCase and prints the case by its
// behaviour when a test fails; without it the report would show raw bytes.
std::ostream& operator<<(std::ostream& out, const ReadCase& c)
{
    return out << c.behaviour;
}

class Reading : public ProfileFixture, public ::testing::WithParamInterface<ReadCase> {};

// Passing "DEFAULT" makes a missing key visible: an empty result then means that the key was found
// with an empty value. The count leaves out the closing NUL, which is why buffer[count] must be
// that NUL.
TEST_P(Reading, FindsTheValueAsWindowsWould)
{
    writeIni(GetParam().ini);
    char buffer[64];
    int count =
        store().getString(GetParam().section, GetParam().key, "DEFAULT", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(count)), GetParam().expected);
    EXPECT_EQ(buffer[count], '\0');
}

// Trimming comes before the quotes are taken off, so the blanks inside k= " a b " survive. Just
// one pair goes: ""x"" reads as "x" with its inner quotes. The search stays in the first section
// of a name: with k=1 under [w] and j=3 under a later [W], asking for j gives the default. In CR
// CR LF the first CR ends the line and the CR LF after it ends an empty one, so the key below is
// still found.
INSTANTIATE_TEST_SUITE_P(
    Rules, Reading,
    ::testing::Values(
        ReadCase{"names ignore the case of letters", "[Windows]\r\nLoad=clock.exe\r\n", "windows",
                 "LOAD", "clock.exe"},
        ReadCase{"only A-Z fold", "[Caf\xC9]\r\nk=1\r\n", "caf\xE9", "k", "DEFAULT"},
        ReadCase{"blanks around names and values are trimmed",
                 "  [ windows ]  \r\n \t load \t=\t clock.exe \t\r\n", "windows", "load",
                 "clock.exe"},
        ReadCase{"blanks around the caller's names are trimmed", "[windows]\r\nload=x\r\n",
                 " windows\t", "\tload ", "x"},
        ReadCase{"^Z counts as a blank", "[w]\r\nk=v\x1a\r\n\x1a", "w", "k", "v"},
        ReadCase{"a CR alone ends a line", "[w]\rk=1\rj=2", "w", "j", "2"},
        ReadCase{"an LF alone ends a line", "[w]\nk=1\nj=2\n", "w", "k", "1"},
        ReadCase{"CR CR LF is two line ends", "[w]\r\r\nk=1\r\r\n", "w", "k", "1"},
        ReadCase{"double quotes are taken off", "[w]\r\nk= \" a b \" \r\n", "w", "k", " a b "},
        ReadCase{"single quotes are taken off", "[w]\r\nk='x'\r\n", "w", "k", "x"},
        ReadCase{"only one pair of quotes goes", "[w]\r\nk=\"\"x\"\"\r\n", "w", "k", "\"x\""},
        ReadCase{"unlike quotes stay", "[w]\r\nk=\"x'\r\n", "w", "k", "\"x'"},
        ReadCase{"a lone quote stays", "[w]\r\nk=\"\r\n", "w", "k", "\""},
        ReadCase{"two quotes make an empty value", "[w]\r\nk=\"\"\r\n", "w", "k", ""},
        ReadCase{"a semicolon line is a comment", "[w]\r\n;k=1\r\n", "w", ";k", "DEFAULT"},
        ReadCase{"an indented semicolon line is a comment", "[w]\r\n  ; k=1\r\n", "w", "; k",
                 "DEFAULT"},
        ReadCase{"a hash line is a key", "[w]\r\n#k=1\r\n", "w", "#k", "1"},
        ReadCase{"no comment at the end of a line", "[w]\r\nx=1 ;a\r\n", "w", "x", "1 ;a"},
        ReadCase{"the first equals sign splits", "[w]\r\nx=a=b\r\n", "w", "x", "a=b"},
        ReadCase{"a line without equals is no key", "[w]\r\nk\r\n", "w", "k", "DEFAULT"},
        ReadCase{"an empty value is found", "[w]\r\nk=\r\n", "w", "k", ""},
        ReadCase{"lines before the first section belong to none", "k=1\r\n[w]\r\n", "w", "k",
                 "DEFAULT"},
        ReadCase{"the first of two sections wins", "[w]\r\nk=1\r\n[W]\r\nk=2\r\nj=3\r\n", "w", "j",
                 "DEFAULT"},
        ReadCase{"the first of two keys wins", "[w]\r\nk=1\r\nK=2\r\n", "w", "k", "1"},
        ReadCase{"text after the closing bracket is ignored", "[w] junk ]\r\nk=1\r\n", "w", "k",
                 "1"},
        ReadCase{"a header without closing bracket runs to the line end", "[w\r\nk=1\r\n", "w", "k",
                 "1"},
        ReadCase{"a key of another section is not found", "[a]\r\nk=1\r\n[b]\r\n", "b", "k",
                 "DEFAULT"},
        ReadCase{"a missing section gives the default", "[a]\r\nk=1\r\n", "b", "k", "DEFAULT"},
        ReadCase{"a null section gives the default", "[a]\r\nk=1\r\n", nullptr, "k", "DEFAULT"}));

struct CutCase {
    const char* behaviour;
    std::string ini;
    const char* defaultValue;
    // The size told to the store, not that of the real buffer, which is 16 bytes. It has to stay
    // below 16 for the look one byte past the NUL to remain inside the array.
    int size;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const CutCase& c)
{
    return out << c.behaviour;
}

class CuttingToTheBuffer : public ProfileFixture, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CuttingToTheBuffer, CopiesSizeLessOneAndCountsThem)
{
    writeIni(GetParam().ini);
    char buffer[16];
    // The filler makes a stray write visible: a '#' that has changed after the NUL means the store
    // went past its end.
    std::memset(buffer, '#', sizeof buffer);
    int count = store().getString("w", "k", GetParam().defaultValue, buffer, GetParam().size);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(count)), GetParam().expected);
    EXPECT_EQ(buffer[count], '\0');
    EXPECT_EQ(buffer[count + 1], '#') << "nothing is written past the NUL";
}

// Room for the NUL comes out of the size: abcdef needs 7, and with 6 only abcde is copied and 5
// returned. Quotes are gone before the cut, so a size of 4 gives abc and not a quote with two
// letters. A default obeys the same limit: xyz in a buffer of 3 becomes xy.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CuttingToTheBuffer,
    ::testing::Values(CutCase{"a value that fits", "[w]\r\nk=abcdef\r\n", nullptr, 7, "abcdef"},
                      CutCase{"a value one too long", "[w]\r\nk=abcdef\r\n", nullptr, 6, "abcde"},
                      CutCase{"a buffer of one", "[w]\r\nk=abcdef\r\n", nullptr, 1, ""},
                      CutCase{"quotes go before the cut", "[w]\r\nk=\"abcdef\"\r\n", nullptr, 4,
                              "abc"},
                      CutCase{"the default is cut too", "", "xyz", 3, "xy"},
                      CutCase{"a null default is empty", "", nullptr, 8, ""}));

TEST_F(ProfileFixture, ABufferOfNoSizeIsLeftUntouched)
{
    writeIni("[w]\r\nk=abc\r\n");
    // With no room even for a NUL, neither a value nor a list of keys may touch the buffer, and
    // the count is 0. The negative size checks that it is not taken for a huge unsigned one.
    for (int size : {0, -1}) {
        char buffer[4] = {'#', '#', '#', '#'};
        EXPECT_EQ(store().getString("w", "k", "d", buffer, size), 0);
        EXPECT_EQ(std::string(buffer, 4), "####");
        EXPECT_EQ(store().getString("w", nullptr, "d", buffer, size), 0);
        EXPECT_EQ(std::string(buffer, 4), "####");
    }
}

TEST_F(ProfileFixture, ANulByteInAValueIsCopiedAndCounted)
{
    // The s suffix builds the string with its full length; a plain literal would end at the zero
    // byte and cut the file short.
    writeIni("[w]\r\nk=a\0b\r\n"s);
    EXPECT_EQ(read("w", "k"), "a\0b"s);
}

struct ListCase {
    int size;
    // Built with an explicit length equal to size, since the text holds NULs that would otherwise
    // end it early.
    std::string expected; // the whole buffer
    int count;
};

std::ostream& operator<<(std::ostream& out, const ListCase& c)
{
    return out << "a buffer of " << c.size;
}

class ListingKeys : public ProfileFixture, public ::testing::WithParamInterface<ListCase> {};

// A comment, a repeated name and a key of another section are not listed.
constexpr const char* kListedSection =
    "[w]\r\nA=1\r\n;c=2\r\n b = 2\r\na=3\r\nC=4\r\n[x]\r\nd=5\r\n";

TEST_P(ListingKeys, GivesNamesEachEndedByANulAndTheListByAnother)
{
    writeIni(kListedSection);
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    int count = store().getString("w", nullptr, "DEFAULT", buffer, GetParam().size);
    // Takes the whole size and not just count bytes, so that the closing NULs and any untouched
    // filler are compared too.
    std::string got(buffer, static_cast<std::size_t>(GetParam().size));
    EXPECT_EQ(got, GetParam().expected);
    EXPECT_EQ(count, GetParam().count);
}

// The names A, b and C with a NUL each take 6 bytes, and the NUL that ends the list makes 7, so 7
// is the smallest size that holds them all. When the list does not fit, its first size - 2 bytes
// stay and two NULs close it: a size of 6 keeps A, NUL, b, NUL and returns 4, while 5 keeps A,
// NUL, b and returns 3. A buffer of 1 has room for a single NUL.
INSTANTIATE_TEST_SUITE_P(Sizes, ListingKeys,
                         ::testing::Values(ListCase{9, std::string("A\0b\0C\0\0##", 9), 6},
                                           ListCase{7, std::string("A\0b\0C\0\0", 7), 6},
                                           ListCase{6, std::string("A\0b\0\0\0", 6), 4},
                                           ListCase{5, std::string("A\0b\0\0", 5), 3},
                                           ListCase{2, std::string("\0\0", 2), 0},
                                           ListCase{1, std::string("\0", 1), 0}));

TEST_F(ProfileFixture, ListingAMissingSectionGivesAnEmptyList)
{
    writeIni(kListedSection);
    char buffer[4] = {'#', '#', '#', '#'};
    // A null key asks for the list, and there the default is not used: a missing section gives an
    // empty list and not DEFAULT.
    EXPECT_EQ(store().getString("nowhere", nullptr, "DEFAULT", buffer, 4), 0);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(store().keys("nowhere"), std::vector<std::string>{});
    // The repeated name a is left out because A came first, and each name keeps the spelling of
    // its line.
    EXPECT_EQ(store().keys("W"), (std::vector<std::string>{"A", "b", "C"}));
}

struct IntCase {
    const char* line;
    int defaultValue;
    unsigned expected;
};

std::ostream& operator<<(std::ostream& out, const IntCase& c)
{
    return out << c.line << " with the default " << c.defaultValue;
}

class ReadingNumbers : public ProfileFixture, public ::testing::WithParamInterface<IntCase> {};

TEST_P(ReadingNumbers, TakesTheLeadingDigits)
{
    writeIni("[w]\r\n" + std::string(GetParam().line) + "\r\n");
    EXPECT_EQ(store().getInt("w", "k", GetParam().defaultValue), GetParam().expected);
}

// A value without leading digits counts as 0, but an empty value or a missing key gives the
// default: k=abc yields 0 where k= yields 5. Quotes are off before the digits are read, so "12" is
// 12. The result is unsigned, which turns a default of -1 into 0xFFFFFFFF.
INSTANTIATE_TEST_SUITE_P(Values, ReadingNumbers,
                         ::testing::Values(IntCase{"k=42", 5, 42}, IntCase{"k = 17 apples", 5, 17},
                                           IntCase{"k=\"12\"", 5, 12}, IntCase{"k=abc", 5, 0},
                                           IntCase{"k=", 5, 5}, IntCase{"j=1", 5, 5},
                                           IntCase{"j=1", -1, 0xFFFFFFFFu}));

TEST_F(ProfileFixture, OperatorConveniencesTellAMissingKeyFromAnEmptyOne)
{
    writeIni("[Windows]\r\nrun=\r\n");
    // The optional keeps apart what getString with a null default would not: run= is there and
    // empty, load is not there, and both would come back as an empty string.
    EXPECT_EQ(store().value("windows", "RUN"), std::optional<std::string>(""));
    EXPECT_EQ(store().value("windows", "load"), std::nullopt);
    EXPECT_TRUE(store().hasSection(" WINDOWS "));
    EXPECT_FALSE(store().hasSection("Dorvalet"));
}

} // namespace
} // namespace plat::testing
