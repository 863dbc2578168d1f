// WIN.INI as it may be found: missing, gone, unreadable, read-only, or full of bytes no editor
// wrote. The store never makes matters worse: it never replaces a file it could not read.
#include "profile_fixture.h"

#include "profile_file_ops.h"

#include <cerrno>

namespace plat::testing {
namespace {

using namespace std::string_literals;
using profile::FaultInjector;
using profile::ScopedFileOps;

// A missing file is an ordinary state and not a failure: reads give nothing, writes are accepted
// and no report is made.
TEST_F(ProfileFixture, AMissingFileReadsAsEmptyAndTheFirstFlushCreatesIt)
{
    EXPECT_EQ(read("windows", "load"), "");
    EXPECT_FALSE(store().hasSection("windows"));
    ASSERT_TRUE(store().writeString("Dorvalet", "Autosave", "1"));
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(iniText(), "[Dorvalet]\r\nAutosave=1\r\n");
    EXPECT_TRUE(reports.empty());
}

TEST_F(ProfileFixture, AVanishedFileReadsAsEmptyAndIsMadeAnew)
{
    writeIni("[windows]\r\nload=clock.exe\r\n");
    EXPECT_EQ(read("windows", "load"), "clock.exe");
    std::filesystem::remove(ini);
    // The contents were read once already, but the store must notice that the file is gone and not
    // answer from what it remembers.
    EXPECT_EQ(read("windows", "load"), "");
    ASSERT_TRUE(store().writeString("Dorvalet", "Autosave", "1"));
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(iniText(), "[Dorvalet]\r\nAutosave=1\r\n");
}

// The change waits in the store while the folder is missing. Writing it creates no file, so the
// folder is still empty and can be removed by a plain remove. The failed flush keeps the change,
// and the next one succeeds once the folder is back.
TEST_F(ProfileFixture, AVanishedFolderFailsTheFlushUntilItIsBack)
{
    std::filesystem::path windows = folder / "WINDOWS";
    std::filesystem::create_directory(windows);
    ProfileStore store(windows / "WIN.INI",
                       [this](std::string_view m) { reports.emplace_back(m); });
    ASSERT_TRUE(store.writeString("Dorvalet", "Autosave", "1"));
    std::filesystem::remove(windows);
    EXPECT_FALSE(store.flush());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("No such file or directory"), std::string::npos) << reports[0];
    EXPECT_TRUE(store.dirty());
    std::filesystem::create_directory(windows);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(slurp(windows / "WIN.INI"), "[Dorvalet]\r\nAutosave=1\r\n");
}

TEST_F(ProfileFixture, AFolderInPlaceOfTheFileReadsAsEmptyAndRefusesWrites)
{
    std::filesystem::create_directory(ini);
    EXPECT_EQ(read("windows", "load"), "");
    EXPECT_EQ(read("windows", "run"), "");
    ASSERT_EQ(reports.size(), 1u) << "reported once";
    EXPECT_NE(reports[0].find("WIN.INI cannot be read"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("Is a directory"), std::string::npos) << reports[0];
    // The write is refused at once and leaves nothing pending, so no later flush can try to put a
    // file where the folder is.
    EXPECT_FALSE(store().writeString("Dorvalet", "Autosave", "1"));
    EXPECT_FALSE(store().dirty());
    EXPECT_TRUE(std::filesystem::is_directory(ini));
}

TEST_F(ProfileFixture, AStoreWithoutAFileReadsAsEmptyAndTouchesNoFile)
{
    // No fault is set; the injector only counts the file operations.
    FaultInjector faults;
    ScopedFileOps use(faults.ops());
    ProfileStore store({}, [this](std::string_view m) { reports.emplace_back(m); });
    char buffer[16];
    // The result is the length of the default "none", without its terminating zero.
    EXPECT_EQ(store.getString("windows", "load", "none", buffer, sizeof buffer), 4);
    EXPECT_FALSE(store.writeString("Dorvalet", "Autosave", "1"));
    // The refused write left nothing pending, so the flush has nothing to do and succeeds.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(faults.steps(), 0) << "no file was opened, written or renamed";
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("WIN.INI cannot be read"), std::string::npos) << reports[0];
}

// Two reads and a write fail for the same reason and make one report; when the reason changes from
// EIO to EACCES, a second one follows.
TEST_F(ProfileFixture, AReadErrorIsReportedOncePerDistinctFailure)
{
    writeIni("[windows]\r\nload=clock.exe\r\n");
    {
        FaultInjector faults;
        faults.failEvery("read", EIO);
        ScopedFileOps use(faults.ops());
        EXPECT_EQ(read("windows", "load"), "");
        EXPECT_EQ(read("windows", "load"), "");
        EXPECT_FALSE(store().writeString("windows", "load", "x"));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("Input/output error"), std::string::npos) << reports[0];
    }
    {
        FaultInjector faults;
        faults.failEvery("open", EACCES);
        ScopedFileOps use(faults.ops());
        EXPECT_EQ(read("windows", "load"), "");
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_NE(reports[1].find("Permission denied"), std::string::npos) << reports[1];
    }
    EXPECT_EQ(read("windows", "load"), "clock.exe") << "read again as soon as it can be";
}

// A flush puts the pending changes into the file as it stands at that moment, so the run= line
// added by another hand survives. When that file cannot be read, the flush must fail and keep the
// changes, because replacing it would lose the line.
TEST_F(ProfileFixture, AFileThatTurnsUnreadableWithChangesPendingIsNotReplaced)
{
    std::string before = "[windows]\r\nload=clock.exe\r\n";
    writeIni(before);
    ASSERT_TRUE(store().writeString("Dorvalet", "Autosave", "1"));
    writeIni(before + "run=calc.exe\r\n");
    {
        FaultInjector faults;
        faults.failEvery("read", EIO);
        ScopedFileOps use(faults.ops());
        EXPECT_FALSE(store().flush());
        EXPECT_TRUE(store().dirty());
    }
    EXPECT_EQ(iniText(), before + "run=calc.exe\r\n");
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(iniText(), before + "run=calc.exe\r\n[Dorvalet]\r\nAutosave=1\r\n");
}

// A rename needs write permission on the folder and not on the file it replaces, so it would go
// through even here. The flush has to respect the file's own permissions and leave the file alone.
TEST_F(ProfileFixture, AReadOnlyFileReadsButItsFlushFailsAndIsReported)
{
    std::string before = "[windows]\r\nload=clock.exe\r\n";
    writeIni(before);
    std::filesystem::permissions(ini, std::filesystem::perms::owner_read |
                                          std::filesystem::perms::group_read |
                                          std::filesystem::perms::others_read);
    EXPECT_EQ(read("windows", "load"), "clock.exe");
    ASSERT_TRUE(store().writeString("windows", "load", "notepad.exe"));
    EXPECT_FALSE(store().flush());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("read-only"), std::string::npos) << reports[0];
    EXPECT_EQ(iniText(), before);
    EXPECT_TRUE(store().dirty());

    // Once the owner may write again, the change kept from the failed flush goes through without
    // being made anew.
    std::filesystem::permissions(ini, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(iniText(), "[windows]\r\nload=notepad.exe\r\n");
}

// The same bytes every run: a small linear congruential generator.
std::string junk(std::size_t size)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        // Unsigned arithmetic wraps around by definition, so the sequence is the same on every
        // platform; the byte is taken from the higher bits, since the low ones of such a generator
        // repeat after a short period.
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}

TEST_F(ProfileFixture, BinaryJunkIsReadAndKeptByteForByte)
{
    // The s suffix keeps the zero byte inside the literal; a plain C string would end there.
    std::string bytes = junk(64 * 1024) + "\r\n[w]\r\nk=\0\x1a\xff\r\n"s;
    writeIni(bytes);
    EXPECT_EQ(read("w", "k"), "\0\x1a\xff"s);
    char list[64];
    // A null key asks for the names of the section's keys, each ended by a zero, so reading the
    // list as a C string gives the first.
    store().getString("w", nullptr, nullptr, list, sizeof list);
    EXPECT_EQ(std::string(list), "k");
    ASSERT_TRUE(store().writeString("Dorvalet", "Autosave", "1"));
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(iniText(), bytes + "[Dorvalet]\r\nAutosave=1\r\n");
}

TEST_F(ProfileFixture, ALineOfAMegabyteIsCutToTheBuffer)
{
    std::string huge(1 << 20, 'x');
    writeIni("[windows]\r\nload=" + huge + "\r\nrun=calc.exe\r\n");
    // A buffer of 512 holds 511 characters and the terminating zero, while value() gives the line
    // uncut. Changing the other key must write the long line back whole.
    EXPECT_EQ(read("windows", "load", 512), std::string(511, 'x'));
    EXPECT_EQ(store().value("windows", "load"), huge);
    ASSERT_TRUE(store().writeString("windows", "run", "clock.exe"));
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(iniText(), "[windows]\r\nload=" + huge + "\r\nrun=clock.exe\r\n");
}

// The line opens a section although its closing bracket is missing: its name is all that follows
// the first bracket, 1048575 characters. It therefore adds no key to [windows].
TEST_F(ProfileFixture, ALineOfAMegabyteWithoutLineEndIsNoKey)
{
    writeIni("[windows]\r\n" + std::string(1 << 20, '['));
    EXPECT_TRUE(store().keys("windows").empty());
    EXPECT_TRUE(store().hasSection(std::string(1 << 20, '[').substr(1)));
}

TEST_F(ProfileFixture, TenThousandSectionsAreFoundAndEdited)
{
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "[S" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    writeIni(text);
    // Section and key are found whatever their case: the file has S9999 and k.
    EXPECT_EQ(read("s9999", "K"), "9999");
    ASSERT_TRUE(store().writeString("S5000", "k", "changed"));
    ASSERT_TRUE(store().writeString("S0", nullptr, nullptr));
    ASSERT_TRUE(store().flush());
    // The expected text is made from the original by the same two edits, S0 cut off the front and
    // one value exchanged, so each of the other sections must come back unchanged and in its
    // place.
    std::string expected = text.substr(std::string("[S0]\r\nk=0\r\n").size());
    std::string old = "[S5000]\r\nk=5000\r\n";
    expected.replace(expected.find(old), old.size(), "[S5000]\r\nk=changed\r\n");
    EXPECT_EQ(iniText(), expected);
}

} // namespace
} // namespace plat::testing
