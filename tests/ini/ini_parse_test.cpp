// Reading ini text: headers, key lines, comments, repeated sections and keys,
// line ends, the byte-order mark and lines of any length.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "files/ini_file.h"
#include "host/sim/game.h"
#include "ini/ini_test_support.h"

namespace {

using ini_test::Fixture;
using ini_test::Parsed;
using ini_test::Sections;

struct ParseCase {
    const char* what;
    std::string text;
    Sections expected;
};

const ParseCase kParseCases[] = {
    {"comments and blank lines store nothing",
     "[Options]\r\nOpenKey=120\r\n// c=1\r\n# c=2\r\n\r\nFastBMX=1\r\n",
     {{"Options", {{"OpenKey", "120"}, {"FastBMX", "1"}}}}},
    {"only // and # start comments",
     "[S]\n;a=1\n/b=2\n#c=3\n//d=4\n",
     {{"S", {{";a", "1"}, {"/b", "2"}}}}},
    {"markers behind blanks are key lines",
     "[S]\n //a=1\n\t#b=2\n [c]=3\n",
     {{"S", {{"//a", "1"}, {"#b", "2"}, {"[c]", "3"}}}}},
    {"key lines that store nothing",
     "[S]\nempty=\n=value\nnoequals\n==\n===a\nkeep==1\n",
     {{"S", {{"keep", "=1"}}}}},
    {"leading = skipped, value runs to the end",
     "[S]\n==a=b=c\nv=two words\nt=x \t\n",
     {{"S", {{"a", "b=c"}, {"v", "two words"}, {"t", "x \t"}}}}},
    {"keys lose leading blanks only",
     "[S]\nOpenKey = 118\n   Indented=yes\n\t\vTab=1\n =blank key\n",
     {{"S", {{"OpenKey ", " 118"}, {"Indented", "yes"}, {"Tab", "1"}, {"", "blank key"}}}}},
    {"key lines before the first header are ignored",
     "a=1\n[S]\nb=2\n",
     {{"S", {{"b", "2"}}}}},
    {"a later key replaces an earlier one",
     "[S]\nk=1\nk=2\n",
     {{"S", {{"k", "2"}}}}},
    {"a repeated section keeps only its last keys",
     "[Options]\na=1\n[Other]\nx=1\n[Options]\nb=2\n",
     {{"Options", {{"b", "2"}}}, {"Other", {{"x", "1"}}}}},
    {"header names",
     "[Options]  \t\n[ In Blanks ]\n[Unclosed\n[]\n[Opt]\xA0\n[Name\xA0]\r\n",
     {{"Options", {}}, {" In Blanks ", {}}, {"Unclose", {}}, {"", {}}, {"Opt]", {}}, {"Name\xA0", {}}}},
    {"bracket alone, or followed only by blanks, names the empty section",
     "[\na=1\n[ \t\nb=2\n",
     {{"", {{"b", "2"}}}}},
    {"LF, CR LF and a last line without a line end",
     "[S]\r\na=1\nb=2\r\n\r\nc=3",
     {{"S", {{"a", "1"}, {"b", "2"}, {"c", "3"}}}}},
    {"only the one carriage return before the line feed goes",
     "[S]\nv=x\r\r\n",
     {{"S", {{"v", "x\r"}}}}},
    {"byte-order mark at the start is skipped",
     "\xEF\xBB\xBF[Options]\r\nOpenKey=120\r\n",
     {{"Options", {{"OpenKey", "120"}}}}},
    {"byte-order mark later on is ordinary text",
     "[S]\n\xEF\xBB\xBF[T]\n\xEF\xBB\xBFk=1\n",
     {{"S", {{"\xEF\xBB\xBFk", "1"}}}}},
    {"a line of any length is read whole and the reading goes on",
     "[S]\na=1\nlong=" + std::string(1000, 'L') + "\nb=2\n[T]\nc=3\n",
     {{"S", {{"a", "1"}, {"long", std::string(1000, 'L')}, {"b", "2"}}}, {"T", {{"c", "3"}}}}},
};

TEST(IniParse, LineRules) {
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Parsed(c.text).Sections(), c.expected);
    }
}

TEST(IniParse, BytesStayAsTheyAre) {
    // The length 13 is given so the string keeps its NUL bytes, which must stay in names, keys and
    // values.
    const std::string text("[S\0x]\nk\0=v\0w\n", 13);
    const Sections expected{{std::string("S\0x", 3), {{std::string("k\0", 2), std::string("v\0w", 3)}}}};
    EXPECT_EQ(Parsed(text).Sections(), expected);
}

TEST(IniParse, CurrentSectionIsTheLastHeader) {
    IniFile ini = Parsed("[Options]\nOpenKey=120\n[Teleports]\nTP1X=5\n");
    EXPECT_EQ(ini.Get("TP1X", "none"), "5");
    // Lookups go to the current section only, so OpenKey in Options is not found.
    EXPECT_EQ(ini.Get("OpenKey", "118"), "118");  // looked up in "Teleports"

    IniFile repeated = Parsed("[A]\na=1\n[B]\nb=2\n[A]\n");
    // The repeated A header at the end clears A's earlier keys and makes A current, so x is added
    // there.
    EXPECT_EQ(repeated.Get("a", "gone"), "gone");
    EXPECT_TRUE(repeated.Set("x", "1"));
    EXPECT_EQ(repeated.Sections().at("A").at("x"), "1");

    IniFile headerless = Parsed("a=1\n");
    EXPECT_TRUE(headerless.Sections().empty());
    // Without a header no section is current, so Set refuses.
    EXPECT_FALSE(headerless.Set("a", "1"));
}

// Reads its text, then fails the way a disk does.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string text) : text_(std::move(text)) {
        // All text is available at once; the first refill after it is used up throws.
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    // Any refill throws, as a failing disk read would.
    int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
    std::string text_;
};

TEST(IniParse, ReadErrorKeepsWhatWasReadButRefusesToSave) {
    sim::Game game;
    game.WriteFile("data.ini", "old");
    FailingBuffer buffer("[S]\na=1\n");
    std::istream in(&buffer);
    IniFile ini(false, "data.ini");
    // Parse is expected to return normally here, keeping the key read before the error.
    ini.Parse(in);
    EXPECT_EQ(ini.Get("a", ""), "1");
    EXPECT_FALSE(ini.Save());
    // The refused save leaves the file's old bytes in place.
    EXPECT_EQ(game.ReadFile("data.ini"), "old");
}

struct FixtureCase {
    const char* file;
    Sections expected;
};

TEST(IniParse, FixtureFiles) {
    const FixtureCase cases[] = {
        {"comments.ini", {{"Options", {{"OpenKey", "120"}, {"FastBMX", "1"}}}}},
        {"bom.ini", {{"Options", {{"OpenKey", "120"}, {"Game", "VCS"}}}}},
        {"long_line.ini",
         {{"Teleports", {{"TP1X", "1.5"}, {"TP1Name", std::string(300, 'L')}, {"TP1Y", "2.5"}}},
          {"Options", {{"OpenKey", "120"}}}}},
        {"mixed.ini",
         {{"Options", {{"FastBMX", "1"}, {"a", "b=c"}}}, {"Teleports", {{"TP2X", "3"}}}, {"Empty", {}}}},
    };
    // One game holds all fixtures; each case writes its own file name.
    sim::Game game;
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.file);
        game.WriteFile(c.file, Fixture(c.file));
        IniFile ini(true, c.file);
        EXPECT_EQ(ini.Sections(), c.expected);
    }
}

TEST(IniParse, ByteOrderMarkNoLongerHidesTheFirstSection) {
    sim::Game game;
    game.WriteFile("Orvex.ini", Fixture("bom.ini"));
    IniFile ini(true, "Orvex.ini");
    // The byte-order mark before the first header must not become part of the section's name.
    ASSERT_TRUE(ini.SelectSection("Options"));
    EXPECT_EQ(ini.Get("OpenKey", "118"), "120");
}

}  // namespace
