// IniFile lookups and changes, loading from the game directory, and saving:
// the written format, the round trip and what a failed save leaves behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "files/ini_file.h"
#include "host/sim/game.h"
#include "ini/ini_test_support.h"

namespace {

using ini_test::Fixture;
using ini_test::Parsed;
using ini_test::Sections;
using ini_test::WithKeys;

// --- lookups and changes ---

TEST(IniFileAccess, SelectSectionKeepsTheCurrentSectionWhenMissing) {
    IniFile ini = Parsed("[Options]\nOpenKey=120\n[Teleports]\nTP1X=5\n");
    // A failed select leaves the last header, Teleports, current, as the next lookup shows.
    EXPECT_FALSE(ini.SelectSection("Missing"));
    EXPECT_EQ(ini.Get("TP1X", "-"), "5");
    EXPECT_FALSE(ini.SelectSection("options"));  // names are case-sensitive
    EXPECT_TRUE(ini.SelectSection("Options"));
    EXPECT_EQ(ini.Get("OpenKey", "118"), "120");
    // Keys are case-sensitive too: the lowercase key falls back to the default.
    EXPECT_EQ(ini.Get("openkey", "118"), "118");
    EXPECT_EQ(ini.Get("TP1X", "none"), "none");
}

TEST(IniFileAccess, UseSectionAddsOnlyWhatIsMissing) {
    IniFile ini = Parsed("[Options]\nOpenKey=120\n");
    // UseSection returns true only when it creates the section; either way the section becomes
    // current.
    EXPECT_FALSE(ini.UseSection("Options"));  // existing: false, but current
    EXPECT_EQ(ini.Get("OpenKey", "118"), "120");
    EXPECT_TRUE(ini.UseSection("Teleports"));
    EXPECT_EQ(ini.Get("OpenKey", "118"), "118");
    EXPECT_TRUE(ini.Set("TP1X", "1.0"));
    EXPECT_FALSE(ini.UseSection("Teleports"));
    EXPECT_EQ(ini.Get("TP1X", ""), "1.0");
    EXPECT_EQ(ini.Sections().at("Options").size(), 1u);
}

TEST(IniFileAccess, SetNeedsACurrentSectionAndReplacesValues) {
    IniFile ini(false, "x.ini");
    // With no current section Set refuses and stores nothing, and no section is made.
    EXPECT_FALSE(ini.Set("a", "1"));
    EXPECT_EQ(ini.Get("a", "default"), "default");
    EXPECT_TRUE(ini.Sections().empty());
    ini.UseSection("S");
    EXPECT_TRUE(ini.Set("a", "1"));
    EXPECT_TRUE(ini.Set("a", "2"));
    EXPECT_TRUE(ini.Set("empty", ""));
    EXPECT_EQ(ini.Get("a", ""), "2");
    // An empty stored value is returned as is, not replaced by the default.
    EXPECT_EQ(ini.Get("empty", "default"), "");
}

TEST(IniFileAccess, CopiesAndMovesKeepTheirOwnCurrentSection) {
    IniFile original = Parsed("[A]\na=1\n[B]\nb=2\n");
    // The copy has its own maps and its own current section, B, so its Set does not reach the
    // original.
    IniFile copy = original;
    copy.Set("b", "changed");
    EXPECT_EQ(original.Get("b", ""), "2");
    EXPECT_EQ(copy.Get("b", ""), "changed");

    IniFile assigned(false, "y.ini");
    assigned = copy;
    assigned.Set("b", "again");
    EXPECT_EQ(copy.Get("b", ""), "changed");

    IniFile moved = std::move(assigned);
    EXPECT_EQ(moved.Get("b", ""), "again");
    IniFile target(false, "z.ini");
    target = std::move(moved);
    EXPECT_EQ(target.Get("b", ""), "again");
}

// --- loading ---

TEST(IniFileLoad, MissingFileReadsAsEmptyAndMayBeCreated) {
    sim::Game game;
    // A missing file makes Load return false and leaves no sections, yet Save can still create it.
    IniFile ini(true, "Orvex.ini");
    EXPECT_FALSE(ini.Load());
    EXPECT_TRUE(ini.Sections().empty());
    EXPECT_EQ(ini.Get("OpenKey", "118"), "118");
    EXPECT_FALSE(ini.Set("OpenKey", "120"));
    ini.UseSection("Options");
    ini.Set("OpenKey", "120");
    EXPECT_TRUE(ini.Save());
    // Saved lines end in CR LF.
    EXPECT_EQ(game.ReadFile("Orvex.ini"), "[Options]\r\nOpenKey=120\r\n");
}

TEST(IniFileLoad, ReadsFromTheGameDirectoryEachTime) {
    sim::Game game;
    game.WriteFile("Orvex.ini", "[Options]\nOpenKey=120\n");
    IniFile first(true, "Orvex.ini");
    game.WriteFile("Orvex.ini", "[Options]\nOpenKey=121\n");
    IniFile second(true, "Orvex.ini");
    // A true first argument reads the file at construction, so each object holds what was on disk
    // at that moment.
    EXPECT_EQ(first.Get("OpenKey", ""), "120");
    EXPECT_EQ(second.Get("OpenKey", ""), "121");
    EXPECT_TRUE(second.Load());
}

// A file that is there but cannot be read holds things this object never saw.
TEST(IniFileLoad, UnreadableFileIsNeverOverwritten) {
    sim::Game game;
    const std::filesystem::path dir = game.DataDirectory();

    // A directory and a symlink to itself both exist but cannot be read as files.
    std::filesystem::create_directory(dir / "folder.ini");
    std::filesystem::create_symlink("loop.ini", dir / "loop.ini");

    for (const char* name : {"folder.ini", "loop.ini"}) {
        SCOPED_TRACE(name);
        IniFile ini(false, name);
        EXPECT_FALSE(ini.Load());
        ini.UseSection("Options");
        ini.Set("OpenKey", "120");
        EXPECT_FALSE(ini.Save());
        // The refusal covers saving under another name too, so elsewhere.ini is never created.
        EXPECT_FALSE(ini.Save("elsewhere.ini"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "loop.ini"));
    EXPECT_FALSE(game.FileExists("elsewhere.ini"));
}

// --- saving ---

TEST(IniSave, WritesSortedSectionsWithKeysInCrLfLines) {
    sim::Game game;
    game.WriteFile("Orvex.ini", "[Options]\nb=2\na=1\n[Empty]\n");
    IniFile ini(true, "Orvex.ini");
    ASSERT_TRUE(ini.Save());
    // The key-less Empty section is dropped, and keys come out sorted, a before b.
    EXPECT_EQ(game.ReadFile("Orvex.ini"), "[Options]\r\na=1\r\nb=2\r\n");
}

TEST(IniSave, OrderIsByUnsignedBytes) {
    sim::Game game;
    IniFile ini(false, "order.ini");
    // Sorting is by unsigned bytes: B (0x42) before a (0x61), the 0xC3 bytes after every ASCII
    // name; for keys TP1 before TP10X before TP1X since 0 sorts below X, and 0x80 last.
    for (const char* section : {"b", "\xC3\xA9t\xC3\xA9", "B", "a"}) {
        ini.UseSection(section);
        ini.Set("k", "1");
    }
    ini.SelectSection("a");
    for (const char* key : {"TP1X", "TP10X", "AlwaysGod", "AITraction", "zed", "\x80", "TP1"}) ini.Set(key, "v");
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(game.ReadFile("order.ini"),
              "[B]\r\nk=1\r\n"
              "[a]\r\nAITraction=v\r\nAlwaysGod=v\r\nTP1=v\r\nTP10X=v\r\nTP1X=v\r\nk=1\r\nzed=v\r\n\x80=v\r\n"
              "[b]\r\nk=1\r\n"
              "[\xC3\xA9t\xC3\xA9]\r\nk=1\r\n");
}

TEST(IniSave, SectionsWithoutKeysAreNotWritten) {
    sim::Game game;
    IniFile ini(false, "Orvex.ini");
    // Creating the section counts as true; the save still writes an empty file.
    EXPECT_TRUE(ini.UseSection("New"));
    ASSERT_TRUE(ini.Save());
    EXPECT_TRUE(game.FileExists("Orvex.ini"));
    EXPECT_EQ(game.ReadFile("Orvex.ini"), "");
}

TEST(IniSave, EmptyValueIsWrittenAndIgnoredOnTheNextRead) {
    sim::Game game;
    IniFile ini(false, "Orvex.ini");
    ini.UseSection("S");
    ini.Set("a", "");
    ini.Set("b", "1");
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(game.ReadFile("Orvex.ini"), "[S]\r\na=\r\nb=1\r\n");
    IniFile again(true, "Orvex.ini");
    // The a= line reads back as nothing, since a line with an empty value stores no key.
    EXPECT_EQ(again.Sections(), (Sections{{"S", {{"b", "1"}}}}));
}

TEST(IniSave, ToAnotherNameLeavesTheOwnFileAlone) {
    sim::Game game;
    game.WriteFile("objects.ini", "[Player]\nx=1\n");
    IniFile ini(true, "objects.ini");
    // After loading, Player is current because it is the last header, so y goes there.
    ini.Set("y", "2");
    ASSERT_TRUE(ini.Save("objects2.ini"));
    EXPECT_EQ(game.ReadFile("objects.ini"), "[Player]\nx=1\n");
    EXPECT_EQ(game.ReadFile("objects2.ini"), "[Player]\r\nx=1\r\ny=2\r\n");
    EXPECT_EQ(ini.Get("y", ""), "2");  // the object itself is unchanged by the save
}

// Reading a file and saving it keeps exactly the non-empty content; saving
// what was read back gives the same bytes again.
TEST(IniSave, RoundTripKeepsExactlyTheContent) {
    const std::string files[] = {
        Fixture("comments.ini"), Fixture("bom.ini"), Fixture("long_line.ini"), Fixture("mixed.ini"),
        Fixture("all_options.ini"),
        // keys that would read back as a header, a comment or nothing
        "[S]\n [x=1\n #y=2\n //z=3\n =4\nplain=5\n",
        "[A]\nv=x\r\r\n[B]\nw= \t\n",
    };
    sim::Game game;
    for (const std::string& text : files) {
        SCOPED_TRACE(text);
        game.WriteFile("trip.ini", text);
        IniFile first(true, "trip.ini");
        ASSERT_TRUE(first.Save());
        const std::string saved = game.ReadFile("trip.ini");
        IniFile second(true, "trip.ini");
        // The reread sections are compared with WithKeys of the first, and a second save must
        // reproduce the first save's bytes.
        EXPECT_EQ(second.Sections(), WithKeys(first.Sections()));
        ASSERT_TRUE(second.Save());
        EXPECT_EQ(game.ReadFile("trip.ini"), saved);
    }
}

TEST(IniSave, KeysThatWouldReadAsSomethingElseAreWrittenBehindABlank) {
    sim::Game game;
    game.WriteFile("trip.ini", "[S]\n [x=1\n #y=2\n //z=3\n =4\nplain=5\n");
    IniFile ini(true, "trip.ini");
    ASSERT_TRUE(ini.Save());
    // Keys come sorted: empty, #y, //z, [x, plain; the first four get a leading blank, which the
    // reader drops from keys, so they read back as keys again.
    EXPECT_EQ(game.ReadFile("trip.ini"), "[S]\r\n =4\r\n #y=2\r\n //z=3\r\n [x=1\r\nplain=5\r\n");
}

TEST(IniSave, FailedOpenWritesNothing) {
    sim::Game game;
    IniFile ini(false, "missing-folder/Orvex.ini");
    ini.UseSection("S");
    ini.Set("a", "1");
    EXPECT_FALSE(ini.Save());
    // The missing folder is not created to make the open succeed.
    EXPECT_FALSE(game.FileExists("missing-folder"));

    // A target that cannot be replaced: the save fails and leaves no temporary file.
    std::filesystem::create_directory(std::filesystem::path(game.DataDirectory()) / "taken.ini");
    EXPECT_FALSE(ini.Save("taken.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(game.DataDirectory()) / "taken.ini"));
    // Only taken.ini is left in the data directory, so no temporary file remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.DataDirectory()),
                            std::filesystem::directory_iterator()),
              1);
}

// The process may write only a few bytes per file while the save runs, as
// on a full disk: the save reports the failure and the old file stays whole.
class FileSizeLimit {
public:
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring it makes
    // the write fail with an error the save can report instead.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the old limit and handler when the object leaves scope.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t oldHandler_;
};

TEST(IniSave, FailedWriteKeepsTheOldFile) {
    sim::Game game;
    const std::string old = "[Options]\r\nOpenKey=120\r\n[Teleports]\r\nTP1X=1.0\r\n";
    game.WriteFile("Orvex.ini", old);
    IniFile ini(true, "Orvex.ini");
    ini.UseSection("Teleports");
    // Five thousand lines of about twenty bytes each go far past the 4096-byte limit.
    for (int i = 0; i < 5000; ++i) ini.Set("TP" + std::to_string(i) + "X", "1234.567890");
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(ini.Save());
    }
    EXPECT_EQ(game.ReadFile("Orvex.ini"), old);
    // The failed save leaves neither a changed file nor its .tmp file.
    EXPECT_FALSE(game.FileExists("Orvex.ini.tmp"));
    EXPECT_TRUE(ini.Save());  // with room again the same save succeeds
    EXPECT_NE(game.ReadFile("Orvex.ini").find("TP4999X=1234.567890\r\n"), std::string::npos);
}

}  // namespace
