// How WriteProfileString edits WIN.INI: in place, every line it does not change kept byte for
// byte, values written raw as Windows writes them, and never a line that would change the
// structure of the file.
#include "profile_fixture.h"

namespace plat::testing {
namespace {

// Sends writes through ProfileStore and compares WIN.INI, byte for byte, with the text expected
// after a flush, since a write stays in memory until then. The first tables cover edits that
// change the file, writes that must leave the store clean, and writes that must be refused with a
// report. After them a long run of pseudo-random edits is checked against a fresh store on the
// same file. The last table follows a raw value through memory, the file and a newly opened store.
struct Write {
    const char* section;
    // Null deletes the whole section, whatever the value is.
    const char* key;
    // Null, with a key given, deletes that key; an empty string instead keeps the key with nothing
    // after its equals sign.
    const char* value;
};

struct EditCase {
    const char* behaviour;
    std::string before;
    // Applied in order to one store before a single flush, so a later write works on what the
    // earlier ones left in memory.
    std::vector<Write> writes;
    std::string after;
};

std::ostream& operator<<(std::ostream& out, const EditCase& c)
{
    return out << c.behaviour;
}

class Editing : public ProfileFixture, public ::testing::WithParamInterface<EditCase> {};

TEST_P(Editing, ChangesOnlyTheLinesWritten)
{
    writeIni(GetParam().before);
    for (const Write& write : GetParam().writes)
        ASSERT_TRUE(store().writeString(write.section, write.key, write.value));
    // Reads the file from disk and not through the store, which would already show the new values.
    EXPECT_EQ(iniText(), GetParam().before) << "writes stay in memory until the flush";
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(iniText(), GetParam().after);
    // Reports are how refusals are told, so an accepted edit has to leave none.
    EXPECT_TRUE(reports.empty());
}

// Writing changes the first match, but deleting takes out all of a name: if k=1 went and K=2
// stayed, the second would come to light as the value. A section deleted and written again is a
// new one at the end of the file, as the session save shows, where [Dorvalet] moves behind
// [fonts]. Blanks after the equals sign stay unless the value brings its own: k = old written with
// one blank and new gives k = new, not two blanks. Thus writing the same padded value three times
// adds nothing. A trailing ;note belongs to the old value and goes with it.
INSTANTIATE_TEST_SUITE_P(
    Rules, Editing,
    ::testing::Values(
        EditCase{"a changed key keeps its spelling, indent and spacing",
                 "; Windows 3.1\r\n[windows]\r\n  Load = clock.exe\r\nRun=\r\n",
                 {{"WINDOWS", "load", "notepad.exe"}},
                 "; Windows 3.1\r\n[windows]\r\n  Load = notepad.exe\r\nRun=\r\n"},
        EditCase{"a changed key loses what followed its value",
                 "[w]\r\nk=old  ;note\r\n",
                 {{"w", "k", "new"}},
                 "[w]\r\nk=new\r\n"},
        EditCase{"an empty value is filled in after the equals sign",
                 "[w]\r\nk =\r\n",
                 {{"w", "k", "1"}},
                 "[w]\r\nk =1\r\n"},
        EditCase{"a line keeps its own line end",
                 "[w]\nk=1\nj=2",
                 {{"w", "k", "3"}, {"w", "j", "4"}},
                 "[w]\nk=3\nj=4"},
        EditCase{"a new key goes after the last key line of its section",
                 "[w]\r\nk=1\r\n; trailing comment\r\n\r\n[x]\r\ny=1\r\n",
                 {{"w", "j", "2"}},
                 "[w]\r\nk=1\r\nj=2\r\n; trailing comment\r\n\r\n[x]\r\ny=1\r\n"},
        EditCase{"a new key in a section of no keys goes after its header",
                 "[w]\r\n;c\r\n[x]\r\n",
                 {{"w", "j", "2"}},
                 "[w]\r\nj=2\r\n;c\r\n[x]\r\n"},
        EditCase{"a new key after a last line without line end",
                 "[w]\r\nk=1",
                 {{"w", "j", "2"}},
                 "[w]\r\nk=1\r\nj=2\r\n"},
        EditCase{"new keys follow each other in the order written",
                 "[w]\r\n",
                 {{"w", "a", "1"}, {"w", "b", "2"}},
                 "[w]\r\na=1\r\nb=2\r\n"},
        EditCase{"a new section goes at the end",
                 "[windows]\nload=\n",
                 {{"Dorvalet", "Autosave", "1"}},
                 "[windows]\nload=\n[Dorvalet]\r\nAutosave=1\r\n"},
        EditCase{"a new section after a last line without line end",
                 "[windows]\r\nload=",
                 {{"Dorvalet", "Autosave", "1"}},
                 "[windows]\r\nload=\r\n[Dorvalet]\r\nAutosave=1\r\n"},
        EditCase{"a new section in an empty file",
                 "",
                 {{"Dorvalet", "Autosave", "1"}},
                 "[Dorvalet]\r\nAutosave=1\r\n"},
        EditCase{"names are written trimmed", "", {{" w\t", " k ", "1"}}, "[w]\r\nk=1\r\n"},
        EditCase{"deleting a key takes its line out",
                 "[w]\r\nk=1\r\n  J = 2\r\n",
                 {{"w", "j", nullptr}},
                 "[w]\r\nk=1\r\n"},
        EditCase{"deleting a section takes its header and key lines, not its comments",
                 "[a]\r\nx=1\r\n[Dorvalet]\r\nWin0=1\r\n; note\r\nWin1=2\r\n[b]\r\ny=2\r\n",
                 {{"dorvalet", nullptr, nullptr}},
                 "[a]\r\nx=1\r\n; note\r\n[b]\r\ny=2\r\n"},
        EditCase{"a null key deletes the section whatever the value",
                 "[a]\r\nx=1\r\n",
                 {{"a", nullptr, "ignored"}},
                 ""},
        EditCase{"the first of two sections is the one written",
                 "[w]\r\nk=1\r\n[W]\r\nk=2\r\n",
                 {{"w", "k", "3"}, {"w", "j", "4"}},
                 "[w]\r\nk=3\r\nj=4\r\n[W]\r\nk=2\r\n"},
        EditCase{"the first of two keys is the one written",
                 "[w]\r\nk=1\r\nK=2\r\n",
                 {{"w", "k", "3"}},
                 "[w]\r\nk=3\r\nK=2\r\n"},
        EditCase{"deleting a section takes out every section of its name",
                 "[w]\r\nk=1\r\n[x]\r\ny=2\r\n[W]\r\nk=2\r\nold=4\r\n",
                 {{"w", nullptr, nullptr}, {"w", "k", "3"}},
                 "[x]\r\ny=2\r\n[w]\r\nk=3\r\n"},
        EditCase{"deleting a key takes out every key of its name",
                 "[w]\r\nk=1\r\nK=2\r\n",
                 {{"w", "k", nullptr}, {"w", "k", "3"}},
                 "[w]\r\nk=3\r\n"},
        EditCase{"a value is written raw, as Windows writes it",
                 "[windows]\r\nload=\r\n",
                 {{"windows", "load", " C:\\DORVALET\\DORVALET.EXE"}},
                 "[windows]\r\nload= C:\\DORVALET\\DORVALET.EXE\r\n"},
        EditCase{"blanks that begin a value take the place of those after the equals sign",
                 "[w]\r\nk = old\r\nj =  old\r\n",
                 {{"w", "k", " new"}, {"w", "j", "\tnew"}},
                 "[w]\r\nk = new\r\nj =\tnew\r\n"},
        EditCase{"a value with blanks of its own, written again, gathers no more",
                 "[w]\r\nk=old\r\n",
                 {{"w", "k", "  new "}, {"w", "k", "  new "}, {"w", "k", "  new "}},
                 "[w]\r\nk=  new \r\n"},
        EditCase{"the lines of a removed section serve the keys and sections written after it",
                 "[w]\r\nk=1\r\n[Dorvalet]\r\nWin0=A\r\nWin1=B\r\nWin2=C\r\n",
                 {{"Dorvalet", nullptr, nullptr},
                  {"w", "j", "2"},
                  {"Dorvalet", "Win0", "D"},
                  {"Dorvalet", nullptr, nullptr},
                  {"Dorvalet", "Win0", "E"},
                  {"Dorvalet", "win0", "F"},
                  {"x", "y", "G"}},
                 "[w]\r\nk=1\r\nj=2\r\n[Dorvalet]\r\nWin0=F\r\n[x]\r\ny=G\r\n"},
        EditCase{"a session save rewrites its section at the end",
                 "[windows]\r\nload=\r\n[Dorvalet]\r\nAutosave=0\r\nWin0=A 1 0 0 9 9\r\n"
                 "Win1=B 1 0 0 9 9\r\n[fonts]\r\nArial=ARIAL.FOT\r\n",
                 {{"Dorvalet", nullptr, nullptr},
                  {"Dorvalet", "Autosave", "1"},
                  {"Dorvalet", "Autoload", "0"},
                  {"Dorvalet", "Win0", "C:\\WINDOWS\\CLOCK.EXE 7 -4 -4 644 484"}},
                 "[windows]\r\nload=\r\n[fonts]\r\nArial=ARIAL.FOT\r\n[Dorvalet]\r\nAutosave=1\r\n"
                 "Autoload=0\r\nWin0=C:\\WINDOWS\\CLOCK.EXE 7 -4 -4 644 484\r\n"}));

struct NoChangeCase {
    const char* behaviour;
    Write write;
};

std::ostream& operator<<(std::ostream& out, const NoChangeCase& c)
{
    return out << c.behaviour;
}

class WritingWhatIsThere : public ProfileFixture,
                           public ::testing::WithParamInterface<NoChangeCase> {};

// True from writeString means accepted, not changed: these writes succeed, yet the store must not
// become dirty, and the flush must leave each byte as it was.
TEST_P(WritingWhatIsThere, LeavesTheStoreClean)
{
    // The odd spacing, the capitals and the quoted empty value would be lost if the line were
    // written anew, so the comparison at the end would show it.
    std::string before = "[Windows]\r\n Load = clock.exe \r\nrun=\"\"\r\n";
    writeIni(before);
    const Write& write = GetParam().write;
    EXPECT_TRUE(store().writeString(write.section, write.key, write.value));
    EXPECT_FALSE(store().dirty());
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(iniText(), before);
}

// A write counts as no change when it equals the value as read or the bytes as they stand. The
// line run="" reads as empty, so both an empty string and a pair of quotes match it. Deleting what
// is not there succeeds as well.
INSTANTIATE_TEST_SUITE_P(
    Writes, WritingWhatIsThere,
    ::testing::Values(NoChangeCase{"the same value", {"WINDOWS", "LOAD", "clock.exe"}},
                      NoChangeCase{"the same empty value", {"windows", "run", ""}},
                      NoChangeCase{"the same bytes", {"windows", "run", "\"\""}},
                      NoChangeCase{"deleting a missing key", {"windows", "x", nullptr}},
                      NoChangeCase{"deleting a missing section", {"x", nullptr, nullptr}}));

TEST_F(ProfileFixture, FlushingWithNothingPendingLeavesTheFileAlone)
{
    writeIni("[w]\r\nk=1\r\n");
    // A second name for the same file shows whether it was replaced: putting a new file in its
    // place would leave LINK.INI on the old one and give WIN.INI a link count of 1. Comparing the
    // text could not tell, as the bytes would be the same.
    std::filesystem::create_hard_link(ini, folder / "LINK.INI");
    EXPECT_EQ(read("w", "k"), "1");
    EXPECT_TRUE(store().writeString("w", "k", "1"));
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(std::filesystem::hard_link_count(ini), 2u) << "a replaced file has one link";
}

struct RefusedCase {
    const char* section;
    const char* key;
    const char* value;
    // Names are shown as the caller gave them, untrimmed and with control characters escaped, so
    // that the report stays on one line.
    const char* named; // how the report names the write
    const char* why;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c)
{
    return out << c.why;
}

class RefusingWrites : public ProfileFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusingWrites, ReportsAndWritesNothing)
{
    std::string before = "[w]\r\nk=1\r\n";
    writeIni(before);
    const RefusedCase& c = GetParam();
    EXPECT_FALSE(store().writeString(c.section, c.key, c.value));
    // A refusal must leave nothing pending; otherwise the flush below could still write part of
    // it.
    EXPECT_FALSE(store().dirty());
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(iniText(), before);
    // An assertion and not an expectation, because the next line reads reports[0] and needs it to
    // exist.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "WIN.INI: refused to write " + std::string(c.named) + ": " + c.why);
}

// Each refused text would read back as something else: a key a=b with the value v would become key
// a with the value b=v, and the value 1, a line break and [x] would open a new section. Names are
// judged after trimming, so a blank before ;k does not hide the semicolon, and a blank with a tab
// counts as empty. Deleting is held to the same rule for section names, as the row with a]b and a
// null key shows.
INSTANTIATE_TEST_SUITE_P(
    StructureBreakers, RefusingWrites,
    ::testing::Values(
        RefusedCase{"a]b", "k", "v", "key \"k\" in section [a]b]",
                    "a section name cannot hold \"]\""},
        RefusedCase{"a]b", nullptr, nullptr, "section [a]b]", "a section name cannot hold \"]\""},
        RefusedCase{"a\r\n[b", "k", "v", "key \"k\" in section [a\\r\\n[b]",
                    "a section name cannot hold a line break"},
        RefusedCase{" \t", "k", "v", "key \"k\" in section [ \\t]", "the section name is empty"},
        RefusedCase{nullptr, "k", "v", "key \"k\" in no section", "no section was named"},
        RefusedCase{"w", "a=b", "v", "key \"a=b\" in section [w]", "a key name cannot hold \"=\""},
        RefusedCase{"w", "a\nb", "v", "key \"a\\nb\" in section [w]",
                    "a key name cannot hold a line break"},
        RefusedCase{"w", " ;k", "v", "key \" ;k\" in section [w]",
                    "a key name cannot begin with \";\", which starts a comment"},
        RefusedCase{"w", "[k", "v", "key \"[k\" in section [w]",
                    "a key name cannot begin with \"[\", which starts a section"},
        RefusedCase{"w", "  ", "v", "key \"  \" in section [w]", "the key name is empty"},
        RefusedCase{"w", "k", "1\r\n[x]", "key \"k\" in section [w]",
                    "a value cannot hold a line break"},
        RefusedCase{"w", "k", "a\rb", "key \"k\" in section [w]",
                    "a value cannot hold a line break"}));

// Keeping the index in step with the lines is where an edit in place can go wrong: after each of
// many edits, the store must read as a fresh read of the file it wrote would.
TEST_F(ProfileFixture, AfterAnyEditsTheStoreReadsAsAFreshReadOfItsFile)
{
    // Packs the awkward shapes into one file: a key before the first section, a comment that looks
    // like a key, a name repeated in other letters, a second section [A], a line without an equals
    // sign and a last line without a line end.
    writeIni("k=0\r\n[a]\r\nx=1\r\n;x=2\r\n[b]\r\nx=3\r\nX=4\r\n[A]\r\ny=5\r\nno key\r\nz=6");
    const char* sections[] = {"a", "B", "c"};
    const char* keys[] = {"x", "Y", "z", "w"};
    const char* values[] = {"1", " q ", "", nullptr};
    // The fixed start gives the same edits on each run, so the write number in a failure message
    // can be reached again.
    std::uint32_t state = 7;
    auto pick = [&state](std::uint32_t count) {
        state = state * 1103515245u + 12345u;
        // Uses the upper half of the state because the low bits of a generator that wraps at a
        // power of two repeat after very few steps. The multiplication above wraps by design,
        // which unsigned arithmetic defines.
        return (state >> 16) % count;
    };
    for (int i = 0; i < 300; ++i) {
        const char* section = sections[pick(3)];
        std::uint32_t k = pick(5);
        // A k of 4 stands for the null key, which deletes the section; the null among the values
        // deletes a key. Both kinds of removal are thus mixed with plain writes.
        ASSERT_TRUE(store().writeString(section, k < 4 ? keys[k] : nullptr, values[pick(4)]));
        ASSERT_TRUE(store().flush());
        // Opened anew after each flush, so it knows the file only from its bytes, while store()
        // carries its state through all the edits. The two agree only if that state still matches
        // the text.
        ProfileStore fresh(ini, nullptr);
        for (const char* s : sections) {
            // Compares the order of the names as well as the names, so a key put at the wrong
            // place is noticed even when its value is right.
            ASSERT_EQ(store().keys(s), fresh.keys(s)) << "after write " << i << ":\n" << iniText();
            for (const char* key : keys)
                ASSERT_EQ(store().value(s, key), fresh.value(s, key)) << "after write " << i;
        }
    }
}

// What stands in the file is the value as given; what reads back is that value as Windows reads
// any line, so blanks at its edges and a pair of quotes around it do not come back.
struct RawCase {
    const char* what;
    // Handed over through c_str(), so a NUL inside it would end the value there.
    std::string value;
    std::string line; // the key line in the file, without its line end
    std::string read; // what GetProfileString then gives
};

std::ostream& operator<<(std::ostream& out, const RawCase& c)
{
    return out << c.what;
}

class WritingRaw : public ProfileFixture, public ::testing::WithParamInterface<RawCase> {};

TEST_P(WritingRaw, PutsTheBytesGivenInTheFileAndReadsThemAsWindowsWould)
{
    const RawCase& c = GetParam();
    // The file has no [Dorvalet], so the write makes both the section and its key line.
    writeIni("[windows]\r\nload=\r\n");
    ASSERT_TRUE(store().writeString("Dorvalet", "Win0", c.value.c_str()));
    // Asks before the flush, so the value comes from memory and must already be read by the rules
    // for a line of the file. The size of 512 is needed for the case of 300 characters, which the
    // usual 256 would cut to 255.
    EXPECT_EQ(read("Dorvalet", "Win0", 512), c.read) << "in the same run";
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(iniText(), "[windows]\r\nload=\r\n[Dorvalet]\r\n" + c.line + "\r\n");
    // Without this the next read would ask the same store again; dropping it makes store() build a
    // new one from the file.
    dropStore();
    EXPECT_EQ(read("Dorvalet", "Win0", 512), c.read) << "in a later run";
    EXPECT_TRUE(reports.empty());
}

// Only the reading trims and unquotes: a blank before lead stays in the file but does not come
// back, and blanks alone read as an empty value. Quotes protect the blanks within them, so " a "
// keeps both when its quotes go. Quotes in the middle, unlike quotes and a lone one come back as
// written, and a semicolon, equals sign or bracket in a value has no special meaning.
INSTANTIATE_TEST_SUITE_P(
    Values, WritingRaw,
    ::testing::Values(
        RawCase{"a session value", "C:\\APPS\\A.EXE 1 -4 -4 644 484",
                "Win0=C:\\APPS\\A.EXE 1 -4 -4 644 484", "C:\\APPS\\A.EXE 1 -4 -4 644 484"},
        RawCase{"an empty value", "", "Win0=", ""},
        RawCase{"a blank that begins it", " lead", "Win0= lead", "lead"},
        RawCase{"a tab that ends it", "trail\t", "Win0=trail\t", "trail"},
        RawCase{"blanks alone", " \t ", "Win0= \t ", ""},
        RawCase{"double quotes around it", "\"q\"", "Win0=\"q\"", "q"},
        RawCase{"single quotes around it", "'q'", "Win0='q'", "q"},
        RawCase{"quotes around blanks", "\" a \"", "Win0=\" a \"", " a "},
        RawCase{"quotes in between", "a \"q\" b", "Win0=a \"q\" b", "a \"q\" b"},
        RawCase{"unlike quotes", "\"q'", "Win0=\"q'", "\"q'"},
        RawCase{"a lone quote", "\"", "Win0=\"", "\""},
        RawCase{"a semicolon, an equals sign, brackets", "a ;b=[s]", "Win0=a ;b=[s]", "a ;b=[s]"},
        RawCase{"a ^Z that ends it", "end\x1a", "Win0=end\x1a", "end"},
        RawCase{"300 characters", std::string(300, 'v'), "Win0=" + std::string(300, 'v'),
                std::string(300, 'v')}));

} // namespace
} // namespace plat::testing
