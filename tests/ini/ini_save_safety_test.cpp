// Saving never harms anything beside the file saved: a link is saved through,
// leftovers of an interrupted save are never written through or in the way,
// the file keeps its permissions, and files too large to read are refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "files/ini_file.h"
#include "host/sim/game.h"

namespace fs = std::filesystem;

namespace {

IniFile WithOpenKey(const char* name, const char* value) {
    IniFile ini(true, name);
    ini.UseSection("Options");
    ini.Set("OpenKey", value);
    return ini;
}

std::size_t EntriesIn(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(IniSaveSafety, SavesThroughALinkToTheFileItNames) {
    sim::Game game;
    const fs::path dir = game.DataDirectory();
    fs::create_directory(dir / "real");
    game.WriteFile("real/settings.ini", "[Options]\r\nOpenKey=118\r\n");
    fs::create_symlink("real/settings.ini", dir / "Orvex.ini");

    ASSERT_TRUE(WithOpenKey("Orvex.ini", "120").Save());

    EXPECT_TRUE(fs::is_symlink(dir / "Orvex.ini"));
    EXPECT_EQ(game.ReadFile("real/settings.ini"), "[Options]\r\nOpenKey=120\r\n");
}

TEST(IniSaveSafety, LeftoversOfAnEarlierSaveAreNeitherFollowedNorInTheWay) {
    sim::Game game;
    const fs::path dir = game.DataDirectory();
    game.WriteFile("Orvex.ini", "[Options]\r\nOpenKey=118\r\n");
    game.WriteFile("victim.txt", "keep me");
    // Whatever names a save might choose for its temporary file.
    for (int i = 0; i < 3; ++i) fs::create_symlink("victim.txt", dir / ("Orvex.ini.tmp" + std::to_string(i)));
    fs::create_directory(dir / "Orvex.ini.tmp3");

    ASSERT_TRUE(WithOpenKey("Orvex.ini", "120").Save());

    EXPECT_EQ(game.ReadFile("victim.txt"), "keep me");
    EXPECT_EQ(game.ReadFile("Orvex.ini"), "[Options]\r\nOpenKey=120\r\n");
    EXPECT_TRUE(fs::is_directory(dir / "Orvex.ini.tmp3"));
    EXPECT_EQ(EntriesIn(dir), 6u);  // nothing of this save left behind
}

TEST(IniSaveSafety, TheFileKeepsItsPermissions) {
    sim::Game game;
    const fs::path file = fs::path(game.DataDirectory()) / "Orvex.ini";
    game.WriteFile("Orvex.ini", "[Options]\r\nOpenKey=118\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ASSERT_TRUE(WithOpenKey("Orvex.ini", "120").Save());

    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(IniSaveSafety, AFileTooLargeToReadIsRefusedAndNeverOverwritten) {
    sim::Game game;
    const std::string large = "[Options]\r\nOpenKey=120\r\n" + std::string(IniFile::kMaxFileSize, '#');
    game.WriteFile("Orvex.ini", large);

    IniFile ini(false, "Orvex.ini");
    EXPECT_FALSE(ini.Load());
    EXPECT_TRUE(ini.TooLarge());
    EXPECT_FALSE(ini.SelectSection("Options"));
    ini.UseSection("Options");
    ini.Set("OpenKey", "121");
    EXPECT_FALSE(ini.Save());
    EXPECT_EQ(game.ReadFile("Orvex.ini").size(), large.size());

    // Up to the limit the file is read.
    game.WriteFile("Orvex.ini", large.substr(0, IniFile::kMaxFileSize));
    IniFile fits(true, "Orvex.ini");
    EXPECT_FALSE(fits.TooLarge());
    EXPECT_TRUE(fits.SelectSection("Options"));
    EXPECT_EQ(fits.Get("OpenKey", ""), "120");
}

}  // namespace
