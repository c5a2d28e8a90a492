// The player's guide against the plug-in, for what the keys do beside the
// hotkeys: the keypad keys on each kind of page, the keys of a text field,
// the keys of "Airbreak" (and what it leaves of the menu) and the keys that
// go with the middle mouse button. Each table of the guide is read row by row
// and its directions and steps are checked by pressing the keys in the
// simulated game.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "docs/guide_text.h"
#include "host/records/entity.h"
#include "host/sim/effects_world.h"
#include "host/sim/game.h"
#include "host/virtual_keys.h"
#include "menu/menu_screen.h"
#include "plugin/plugin_view.h"
#include "support/fresh_game.h"

namespace {

constexpr int kCategoryColumnX = 10;
constexpr int kEntryColumnX = 300;
constexpr int kItemColumnX = 600;
constexpr std::uint32_t kHighlight = 0xFFFFFFFF;

std::string Repeat(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += " " + key;
    return keys;
}

// The rows of one column, top down, the title line left out.
std::vector<MenuText> Column(const sim::Game& game, int x) {
    std::vector<MenuText> column;
    for (const MenuText& text : MenuTexts(game))
        if (text.x == x && text.y > 0) column.push_back(text);
    std::stable_sort(column.begin(), column.end(), [](const MenuText& a, const MenuText& b) { return a.y < b.y; });
    return column;
}

std::vector<std::string> ScreenTexts(const sim::Game& game) {
    std::vector<std::string> texts;
    for (const MenuText& text : MenuTexts(game)) texts.push_back(text.text);
    return texts;
}

bool ShowsLabel(const std::string& shown, const std::string& label) {
    return shown == label || shown.rfind(label + ": ", 0) == 0;
}

int RowOf(const sim::Game& game, int x, const std::string& label) {
    const std::vector<MenuText> column = Column(game, x);
    for (std::size_t i = 0; i < column.size(); ++i)
        if (ShowsLabel(column[i].text, label)) return static_cast<int>(i);
    ADD_FAILURE() << "\"" << label << "\" is not in the menu";
    return 0;
}

// From a closed menu: opens the category by its label, and the entry by its
// label when one is given, as a player would.
void OpenPage(sim::Game& game, const std::string& category, const std::string& entry = "") {
    game.PlayKeys("F7 .");
    game.PlayKeys(Repeat("NUMPAD2", RowOf(game, kCategoryColumnX, category)) + " NUMPAD5 .");
    if (entry.empty()) return;
    game.PlayKeys(Repeat("NUMPAD2", RowOf(game, kEntryColumnX, entry)) + " NUMPAD5 .");
}

// The number a row shows: its text, or what follows its label's ": ".
double NumberIn(const std::string& text) {
    const auto colon = text.find(": ");
    return std::stod(colon == std::string::npos ? text : text.substr(colon + 2));
}

std::string Row(const sim::Game& game, int x, int row) {
    const std::vector<MenuText> column = Column(game, x);
    if (row >= static_cast<int>(column.size())) {
        ADD_FAILURE() << "no row " << row << " at x " << x;
        return "0";
    }
    return column[static_cast<std::size_t>(row)].text;
}

// The text of the field on the screen: the third column's first row.
std::string FieldText(const sim::Game& game) { return Row(game, kItemColumnX, 0); }

// A pair of keys in a cell: "lowers / raises it by 10": the word before the
// slash, the word after it, and the number after "by" when there is one.
struct PairClaim {
    std::string first, second;
    std::optional<double> by;
};

std::optional<PairClaim> ParsePair(const std::string& cell) {
    const auto slash = cell.find(" / ");
    if (slash == std::string::npos) return std::nullopt;
    const std::string before = cell.substr(0, slash);
    const std::string after = cell.substr(slash + 3);
    std::string second = after.substr(0, after.find(' '));
    while (!second.empty() && std::ispunct(static_cast<unsigned char>(second.back()))) second.pop_back();
    PairClaim claim{before.substr(before.rfind(' ') + 1), second, std::nullopt};
    std::smatch by;
    if (std::regex_search(after, by, std::regex("by (\\d+)"))) claim.by = std::stod(by[1]);
    return claim;
}

// The sign a direction word gives its key, 0 for a word the test does not know.
int Sign(const std::map<std::string, int>& words, const std::string& word) {
    const auto found = words.find(word);
    return found == words.end() ? 0 : found->second;
}

// --- the keypad keys on each kind of page ---

using Reader = std::function<double(const sim::Game&)>;

struct ValuePage {
    std::string category, entry;  // no entry: the second column itself
    std::string setup;            // keys after opening, so that no step below runs past an end
    Reader byCursorKeys;          // what Num 2 / Num 8 change
    Reader byValueKeys;           // what Num 4 / Num 6 change
};

double SelItem(const sim::Game& game) { return game.View().menu->SelItem; }
double SelSub(const sim::Game& game) { return game.View().menu->SelSub; }
Reader ItemNumber(int row) {
    return [row](const sim::Game& game) { return NumberIn(Row(game, kItemColumnX, row)); };
}
Reader EntryNumber(int row) {
    return [row](const sim::Game& game) { return NumberIn(Row(game, kEntryColumnX, row)); };
}
Reader ListPosition(std::int32_t ListPositionsRecord::*position) {
    return [position](const sim::Game& game) { return game.View().lists->*position; };
}
Reader EditValue(std::int32_t EditValuesRecord::*value) {
    return [value](const sim::Game& game) { return game.View().editValues->*value; };
}

// The guide's pages by the text of their row, each with the pages the test
// tries it on.
const std::map<std::string, std::vector<ValuePage>>& KnownValuePages() {
    static const std::map<std::string, std::vector<ValuePage>> pages = {
        {"a list", {{"Misc", "Helpful", "NUMPAD2 .", SelItem, SelItem}}},
        {"a list window", {{"Spawn", "Player Model", "NUMPAD2x2 .", ListPosition(&ListPositionsRecord::PedSel),
                            ListPosition(&ListPositionsRecord::PedSel)}}},
        {"\"Car Spawning\", \"Change Car Model\"",
         {{"Spawn", "Car Spawning", "NUMPAD2x2 .", ListPosition(&ListPositionsRecord::VehSel),
           ListPosition(&ListPositionsRecord::VehSel)},
          {"Spawn", "Change Car Model", "NUMPAD2x2 .", ListPosition(&ListPositionsRecord::CarModelSel),
           ListPosition(&ListPositionsRecord::CarModelSel)}}},
        {"\"Prop List\"", {{"Object Spawning", "Prop List", "NUMPAD2x2 .",
                            ListPosition(&ListPositionsRecord::ObjectListPos),
                            ListPosition(&ListPositionsRecord::ObjectListPos)}}},
        {"a value", {{"Misc", "Camera FOV", "", ItemNumber(0), ItemNumber(0)},
                     {"Trainer Settings", "Page Length", "", ItemNumber(0), ItemNumber(0)}}},
        {"a value of the \"Handling Editor\"", {{"Handling Editor", "Mass", "", EntryNumber(3), EntryNumber(3)}}},
        {"\"HUD Colors\"", {{"Misc", "HUD Colors", "NUMPAD2 .", SelItem, ItemNumber(1)}}},
        {"\"State\" of \"Current Weapon Info\"",
         {{"Current Weapon Info", "State", "NUMPAD2 . NUMPAD6 .", SelItem,
           EditValue(&EditValuesRecord::WeaponStateChoice)}}},
        {"\"Play Sounds\" (second column)", {{"Play Sounds", "", "", EntryNumber(0), EntryNumber(0)}}},
        {"\"< Active Slot >\" of \"Current Weapon Info\" (second column)",
         {{"Current Weapon Info", "", "NUMPAD2x9 . NUMPAD6 .", SelSub, EditValue(&EditValuesRecord::WeaponSlotChoice)}}},
    };
    return pages;
}

const std::map<std::string, int> kValueWords = {
    {"down", 1}, {"up", -1}, {"on", 1}, {"back", -1}, {"raises", 1}, {"lowers", -1},
};

// Presses one key on the page and gives what the reader saw change; the page
// takes the key on the frame after the press, and some pages show the new
// value one frame later still.
double Change(sim::Game& game, const std::string& key, const Reader& read, bool& screenChanged) {
    const double before = read(game);
    const std::vector<std::string> screen = ScreenTexts(game);
    game.PlayKeys(key + " . .");
    screenChanged = ScreenTexts(game) != screen;
    return read(game) - before;
}

void CheckKeyPair(sim::Game& game, const std::string& cell, const std::string& first, const std::string& second,
                  const Reader& read) {
    SCOPED_TRACE(first + " / " + second + ": " + cell);
    // The second key first, so that the first one brings the page back.
    bool secondChanged = false, firstChanged = false;
    const double bySecond = Change(game, second, read, secondChanged);
    const double byFirst = Change(game, first, read, firstChanged);
    if (cell == "nothing") {
        EXPECT_EQ(bySecond, 0.0);
        EXPECT_EQ(byFirst, 0.0);
        EXPECT_FALSE(secondChanged || firstChanged) << "the keys changed the menu";
        return;
    }
    const std::optional<PairClaim> claim = ParsePair(cell);
    ASSERT_TRUE(claim.has_value()) << "no \"a / b\" in the cell";
    const int firstSign = Sign(kValueWords, claim->first), secondSign = Sign(kValueWords, claim->second);
    ASSERT_NE(firstSign, 0) << "unknown direction \"" << claim->first << "\"";
    ASSERT_EQ(secondSign, -firstSign) << "\"" << claim->second << "\" is not the other way";
    EXPECT_GT(byFirst * firstSign, 0.0);
    EXPECT_GT(bySecond * secondSign, 0.0);
    if (claim->by) {
        EXPECT_DOUBLE_EQ(std::fabs(byFirst), *claim->by);
        EXPECT_DOUBLE_EQ(std::fabs(bySecond), *claim->by);
    }
}

TEST(PlayersGuideChangingValues, EachKindOfPageTakesTheKeysAsTheGuideSays) {
    GuideRows rows;
    for (const auto& [name, table] : GuideSubsections("The menu"))
        if (name == "Changing values") rows = table;
    std::set<std::string> documented;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u) << "a row needs the page and what the two key pairs do";
        SCOPED_TRACE(row[0]);
        const auto known = KnownValuePages().find(row[0]);
        ASSERT_NE(known, KnownValuePages().end()) << "a page the test does not know";
        documented.insert(row[0]);
        for (const ValuePage& page : known->second) {
            SCOPED_TRACE(page.category + " > " + page.entry);
            std::unique_ptr<sim::Game> game;
            StartFreshGame(game);
            OpenPage(*game, page.category, page.entry);
            if (!page.setup.empty()) game->PlayKeys(page.setup);
            CheckKeyPair(*game, row[1], "NUMPAD2", "NUMPAD8", page.byCursorKeys);
            CheckKeyPair(*game, row[2], "NUMPAD4", "NUMPAD6", page.byValueKeys);
        }
    }
    EXPECT_EQ(documented.size(), KnownValuePages().size()) << "a kind of page is missing from the guide";
}

// --- text fields ---

// Types one key (with the keys held with it) into the field, a frame each.
std::string Typed(sim::Game& game, const std::string& keys) {
    game.PlayKeys(keys + " .");
    return FieldText(game);
}

std::optional<std::string> CodeSpan(const std::string& cell) {
    std::smatch span;
    if (std::regex_search(cell, span, std::regex("`([^`]+)`"))) return span[1].str();
    return std::nullopt;
}

std::unique_ptr<sim::Game> GameOnField(const std::string& category, const std::string& entry) {
    std::unique_ptr<sim::Game> game;
    StartFreshGame(game);
    OpenPage(*game, category, entry);
    return game;
}

TEST(PlayersGuideTextFields, EachKeyTypesWhatTheGuideSays) {
    // The keys of a row, the way a player presses them; the rows whose cell
    // is no code span are checked one by one below.
    const std::map<std::string, std::string> keysOfRow = {
        {"Alt + V", "MENU+V"}, {"/", "/"}, {"Shift + /", "LSHIFT+/"}, {"-", "-"},
    };
    std::set<std::string> documented;
    for (const auto& row : GuideSubsections("The menu")) {
        if (row.first != "Text fields") continue;
        for (const auto& cells : row.second) {
            ASSERT_EQ(cells.size(), 2u);
            SCOPED_TRACE(cells[0]);
            documented.insert(cells[0]);
            auto game = GameOnField("Spawn", "Custom Car");
            if (const auto keys = keysOfRow.find(cells[0]); keys != keysOfRow.end()) {
                const std::optional<std::string> span = CodeSpan(cells[1]);
                EXPECT_EQ(Typed(*game, keys->second), span ? *span : "") << cells[1];
                EXPECT_TRUE(span || cells[1] == "nothing") << cells[1];
            } else if (cells[0] == "A to Z") {
                std::string letters;
                for (char c = 'A'; c <= 'Z'; ++c) letters += std::string(" ") + c;
                EXPECT_EQ(Typed(*game, letters), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
            } else if (cells[0] == "0 to 9 (main keyboard)") {
                EXPECT_EQ(Typed(*game, "0 1 2 3 4 5 6 7 8 9 NUMPAD1 NUMPAD3 NUMPAD7 NUMPAD9"), "0123456789");
            } else if (cells[0] == "Space") {
                EXPECT_EQ(Typed(*game, "A SPACE B"), "AB");
                game.reset();
                auto font = GameOnField("Trainer Settings", "Menu Font");
                EXPECT_EQ(Typed(*font, "SPACE"), "Arial ");
            } else if (cells[0] == "Backspace") {
                EXPECT_EQ(Typed(*game, "A B BACK"), "");
            } else {
                ADD_FAILURE() << "a key the test does not know";
            }
        }
    }
    EXPECT_EQ(documented.size(), keysOfRow.size() + 4);
}

TEST(PlayersGuideTextFields, HotkeysOnKeysTheFieldDoesNotTakeStillActWhileTyping) {
    struct Case {
        std::string key;
        std::string typed;    // what the field then holds
        std::string message;  // what the hotkey shows, empty when it does not act
    };
    const std::map<std::string, std::string> messages = {
        {"=", "Collision Disabled"}, {"[", "Never Wanted Enabled"}, {";", "Infinite Ammo Enabled"},
        {"'", "Move forward through door"},
    };
    // The keys the guide names in its sentence, each acting as its hotkey.
    std::vector<Case> cases;
    const std::string guide = ReadSourceFile("docs/players.md");
    const auto from = guide.find("still acts while you type:");
    ASSERT_NE(from, std::string::npos);
    const std::string sentence = guide.substr(from, guide.find('.', from) - from);
    const std::regex span("`([^`]+)`");
    for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), span); it != std::sregex_iterator(); ++it) {
        const std::string key = (*it)[1];
        ASSERT_TRUE(messages.count(key)) << "a key the test does not know: " << key;
        cases.push_back({key, "", messages.at(key)});
    }
    EXPECT_EQ(cases.size(), messages.size());
    cases.push_back({"0", "0", ""});  // the field takes the 0 before its hotkey
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto game = GameOnField("Spawn", "Custom Car");
        game->ClearLogs();
        EXPECT_EQ(Typed(*game, c.key), c.typed);
        std::vector<std::string> shown;
        for (const sim::MessageLogEntry& message : game->Messages()) shown.push_back(message.text);
        EXPECT_EQ(shown, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

// --- Airbreak ---

GuideRows HotkeySubsection(const std::string& name) {
    for (const auto& [heading, rows] : GuideSubsections("Hotkeys"))
        if (heading == name) return rows;
    ADD_FAILURE() << "no subsection " << name;
    return {};
}

// The two keys of a "W / S" or "Num 8 / Num 2" cell.
std::pair<int, int> KeysOf(const std::string& cell) {
    const std::map<std::string, int> keys = {
        {"W", 'W'},           {"S", 'S'},           {"A", 'A'},           {"D", 'D'},
        {"Q", 'Q'},           {"E", 'E'},           {"Num 8", vk::Numpad8}, {"Num 2", vk::Numpad2},
        {"Num 4", vk::Numpad4}, {"Num 6", vk::Numpad6},
    };
    const auto slash = cell.find(" / ");
    const auto first = keys.find(cell.substr(0, slash));
    const auto second = slash == std::string::npos ? keys.end() : keys.find(cell.substr(slash + 3));
    if (first == keys.end() || second == keys.end()) {
        ADD_FAILURE() << "keys the test does not know: " << cell;
        return {0, 0};
    }
    return {first->second, second->second};
}

void HoldFor1Frame(sim::Game& game, std::initializer_list<int> keys) {
    for (int key : keys) game.Press(key);
    game.Frame();
    for (int key : keys) game.Release(key);
}

// The player on foot, facing north, with "Airbreak" switched on by its key.
std::unique_ptr<sim::Game> GameInAirbreak() {
    std::unique_ptr<sim::Game> game;
    StartFreshGame(game);
    game->SetHeadingDegrees(game->PlayerPed(), 0.0f);
    game->PlayKeys("F6 .");
    return game;
}

TEST(PlayersGuideAirbreak, EachKeyMovesOrTurnsThePlayerAsTheGuideSays) {
    // What each row's keys change: height, the way north he faces, heading.
    using Measure = std::function<double(const sim::Game&)>;
    const Measure height = [](const sim::Game& g) { return g.Position(g.PlayerPed()).z; };
    const Measure north = [](const sim::Game& g) { return g.Position(g.PlayerPed()).y; };
    const Measure heading = [](const sim::Game& g) { return g.HeadingDegrees(g.PlayerPed()); };
    // A turn past north reads as a heading near 360.
    const auto turn = [](double degrees) { return std::remainder(degrees, 360.0); };
    const std::map<std::string, Measure> measures = {{"W / S", height}, {"Num 8 / Num 2", north}, {"Num 4 / Num 6", heading}};
    const std::map<std::string, int> words = {{"lift", 1}, {"lower", -1}, {"forward", 1}, {"back", -1},
                                              {"left", 1}, {"right", -1}};
    const GuideRows rows = HotkeySubsection("Airbreak");
    ASSERT_EQ(rows.size(), measures.size());
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        SCOPED_TRACE(row[0]);
        const auto measure = measures.find(row[0]);
        ASSERT_NE(measure, measures.end()) << "keys the test does not know";
        const std::optional<PairClaim> claim = ParsePair(row[1]);
        ASSERT_TRUE(claim && claim->by);
        const auto [first, second] = KeysOf(row[0]);
        for (const auto& [key, word] : {std::pair{first, claim->first}, std::pair{second, claim->second}}) {
            SCOPED_TRACE(word);
            auto game = GameInAirbreak();
            const double before = measure->second(*game);
            HoldFor1Frame(*game, {key});
            ASSERT_NE(Sign(words, word), 0) << "unknown direction";
            EXPECT_NEAR(turn(measure->second(*game) - before), Sign(words, word) * *claim->by, 1e-3);
        }
    }
    // W wins when both are held.
    auto game = GameInAirbreak();
    const float z = game->Position(game->PlayerPed()).z;
    HoldFor1Frame(*game, {'W', 'S'});
    EXPECT_NEAR(game->Position(game->PlayerPed()).z, z + 2.0f, 1e-3f);
}

TEST(PlayersGuideAirbreak, HoldsThePlayerInPlaceBetweenFrames) {
    auto game = GameInAirbreak();
    const sim::Vec3 at = game->Position(game->PlayerPed());
    game->Frames(5);
    const sim::Vec3 later = game->Position(game->PlayerPed());
    EXPECT_EQ(later.x, at.x);
    EXPECT_EQ(later.y, at.y);
    EXPECT_EQ(later.z, at.z);
    // Each frame ends with the player frozen in place.
    const auto freezes = game->CommandsWithOpcode(0x04D7);
    ASSERT_FALSE(freezes.empty());
    EXPECT_EQ(freezes.back().args.at(1).i, 1);
    EXPECT_NE(ReadSourceFile("docs/players.md").find("Orvex holds you in place between frames"), std::string::npos);
}

TEST(PlayersGuideAirbreak, WhileOnTheKeypadKeysLeaveTheMenuAndF6GivesThemBack) {
    std::unique_ptr<sim::Game> game;
    StartFreshGame(game);
    OpenPage(*game, "Misc", "Camera FOV");
    game->PlayKeys("F6 .");
    const std::string fov = FieldText(*game);
    const std::int32_t row = game->View().menu->SelItem;
    const float y = game->Position(game->PlayerPed()).y;
    game->PlayKeys("NUMPAD2 . NUMPAD2 .");
    EXPECT_EQ(FieldText(*game), fov) << "the value stepped";
    EXPECT_EQ(game->View().menu->SelItem, row);
    EXPECT_LT(game->Position(game->PlayerPed()).y, y) << "the player did not move back";

    game->PlayKeys("F6 . NUMPAD2 . .");
    EXPECT_NE(FieldText(*game), fov) << "the value does not step with Airbreak off";

    // W and S cannot be typed while it is on.
    game.reset();
    auto typing = GameOnField("Spawn", "Custom Car");
    typing->PlayKeys("F6 .");
    EXPECT_EQ(Typed(*typing, "W S A"), "A");
    typing.reset();

    // Nor does Right Ctrl + Num 2 flip the vehicle.
    StartFreshGame(game);
    const GameAddr car = game->CreateEntity(sim::Pool::Vehicle, 445, {10.0f, 10.0f, 10.0f}, 0.0f);
    game->PutPedIntoVehicle(game->PlayerPed(), car);
    game->PlayKeys("F6 .");
    game->ClearLogs();
    game->PlayKeys("RCONTROL+NUMPAD2 .");
    EXPECT_TRUE(game->Messages().empty());
    game->PlayKeys("F6 . RCONTROL+NUMPAD2 .");
    ASSERT_EQ(game->Messages().size(), 2u);
    EXPECT_EQ(game->Messages().back().text, "Flip !");
    const std::string guide = ReadSourceFile("docs/players.md");
    EXPECT_NE(guide.find("so the menu seems stuck, and W and S cannot be typed into a text field"), std::string::npos);
    EXPECT_NE(guide.find("Right Ctrl + Num 2 does not flip the vehicle then either."), std::string::npos);
    EXPECT_NE(guide.find("Press F6 to switch \"Airbreak\" off."), std::string::npos);
}

// --- the middle mouse button ---

sim::Vec3 MoveSpeed(const sim::Game& game) {
    const GameAddr player = game.PlayerPed();
    return {game.Mem().Get<float>(player + entity::kMoveSpeed), game.Mem().Get<float>(player + entity::kMoveSpeed + 4),
            game.Mem().Get<float>(player + entity::kMoveSpeed + 8)};
}

// The push of one frame with the keys held, the camera looking north.
sim::Vec3 Push(std::initializer_list<int> keys) {
    std::unique_ptr<sim::Game> game;
    StartFreshGame(game);
    sim::SetCamera(*game, {100, 190, 12}, 0.0f, 0.0f);
    const sim::Vec3 before = MoveSpeed(*game);
    HoldFor1Frame(*game, keys);
    const sim::Vec3 after = MoveSpeed(*game);
    return {after.x - before.x, after.y - before.y, after.z - before.z};
}

TEST(PlayersGuideMiddleMouse, EachKeyPushesAsTheGuideSays) {
    // Facing north: forward is +y, left is -x, up is +z.
    const std::map<std::string, std::function<double(sim::Vec3)>> axes = {
        {"W / S", [](sim::Vec3 v) { return v.y; }},
        {"A / D", [](sim::Vec3 v) { return -v.x; }},
        {"Q / E", [](sim::Vec3 v) { return v.z; }},
    };
    const std::map<std::string, int> words = {{"forward", 1}, {"back", -1}, {"left", 1},
                                              {"right", -1}, {"up", 1},     {"down", -1}};
    const std::map<std::string, int> modifiers = {{"left Shift", vk::LShift}, {"left Control", vk::LControl}};
    const std::map<std::string, double> strengths = {{"twice", 2.0}, {"half", 0.5}};
    const double plain = Push({vk::MButton, 'W'}).y;
    ASSERT_GT(plain, 0.0);

    std::set<std::string> documented;
    for (const auto& row : HotkeySubsection("The middle mouse button")) {
        ASSERT_EQ(row.size(), 2u);
        SCOPED_TRACE(row[0]);
        documented.insert(row[0]);
        if (const auto axis = axes.find(row[0]); axis != axes.end()) {
            const std::optional<PairClaim> claim = ParsePair(row[1]);
            ASSERT_TRUE(claim);
            const auto [first, second] = KeysOf(row[0]);
            EXPECT_GT(axis->second(Push({vk::MButton, first})) * Sign(words, claim->first), 0.0);
            EXPECT_GT(axis->second(Push({vk::MButton, second})) * Sign(words, claim->second), 0.0);
            // Neither key pushes without the button.
            EXPECT_EQ(axis->second(Push({first})), 0.0);
            EXPECT_EQ(axis->second(Push({second})), 0.0);
        } else if (const auto modifier = modifiers.find(row[0]); modifier != modifiers.end()) {
            auto factor = strengths.begin();
            while (factor != strengths.end() && row[1].find(factor->first + " as strong") == std::string::npos) ++factor;
            ASSERT_NE(factor, strengths.end()) << "no strength the test knows: " << row[1];
            EXPECT_NEAR(Push({vk::MButton, modifier->second, 'W'}).y, plain * factor->second, 1e-6);
            EXPECT_NEAR(Push({vk::MButton, modifier->second, 'D'}).x, plain * factor->second, 1e-6);
        } else {
            ADD_FAILURE() << "a key the test does not know";
        }
    }
    EXPECT_EQ(documented.size(), axes.size() + modifiers.size());
    // Left Control wins over left Shift; the button alone pushes nothing.
    EXPECT_NEAR(Push({vk::MButton, vk::LShift, vk::LControl, 'W'}).y, plain * 0.5, 1e-6);
    const sim::Vec3 alone = Push({vk::MButton});
    EXPECT_EQ(alone.x, 0.0f);
    EXPECT_EQ(alone.y, 0.0f);
    EXPECT_EQ(alone.z, 0.0f);
}

}  // namespace
