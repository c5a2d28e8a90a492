/*
 * Turns a whitespace-separated key script into KeyStep records and resolves key names to
 * virtual-key codes. KeyCodeByName is the single resolver: KeyCode wraps it for parsing, KeyLabel
 * and NearestKeyNames use it for messages, and KeyNames lists the same names as candidates for
 * suggestions. An unknown key or a bad count makes ParseKeyScript throw std::invalid_argument, and
 * for a key the message can name up to three nearby keys.
 */
#include "host/sim/key_script.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>

#include "host/virtual_keys.h"

namespace sim {

namespace {

// A function-local static, built once on first use; the map is kept in string order, so KeyNameOf
// returns the first name in that order for a code.
const std::map<std::string, int>& NamedKeys() {
    static const std::map<std::string, int> named = {
        {"MBUTTON", vk::MButton}, {"BACK", vk::Back}, {"TAB", vk::Tab}, {"RETURN", vk::Return},
        {"SHIFT", vk::Shift}, {"CONTROL", vk::Control}, {"MENU", vk::Menu}, {"SPACE", vk::Space},
        {"LEFT", vk::Left}, {"UP", vk::Up}, {"RIGHT", vk::Right}, {"DOWN", vk::Down},
        {"MULTIPLY", vk::Multiply}, {"ADD", vk::Add}, {"SUBTRACT", vk::Subtract}, {"DECIMAL", vk::Decimal},
        {"DIVIDE", vk::Divide}, {"LSHIFT", vk::LShift}, {"RSHIFT", vk::RShift}, {"LCONTROL", vk::LControl},
        {"RCONTROL", vk::RControl}, {"LMENU", vk::LMenu}, {"RMENU", vk::RMenu}, {"OEM_1", vk::Oem1},
        {"OEM_PLUS", vk::OemPlus}, {"OEM_COMMA", vk::OemComma}, {"OEM_MINUS", vk::OemMinus},
        {"OEM_PERIOD", vk::OemPeriod}, {"OEM_2", vk::Oem2}, {"OEM_3", vk::Oem3}, {"OEM_4", vk::Oem4},
        {"OEM_5", vk::Oem5}, {"OEM_6", vk::Oem6}, {"OEM_7", vk::Oem7},
    };
    return named;
}

// The OEM keys by the character on the key (US layout), as the player's guide
// names the hotkeys.
struct KeyCharacterEntry {
    char character;
    int code;
};
constexpr KeyCharacterEntry kKeyCharacters[] = {
    {';', vk::Oem1}, {'=', vk::OemPlus}, {',', vk::OemComma}, {'-', vk::OemMinus}, {'.', vk::OemPeriod},
    {'/', vk::Oem2}, {'`', vk::Oem3},    {'[', vk::Oem4},     {'\\', vk::Oem5}, {']', vk::Oem6},
    {'\'', vk::Oem7},
};

// The shifted characters of the keys above and of the digit keys: typed for a
// key, they point to it.
struct ShiftedCharacter {
    char shifted;
    char key;
};
// Used only for suggestions, e.g. ':' suggests ';' and '!' suggests '1'; KeyCodeByName itself
// accepts none of these.
constexpr ShiftedCharacter kShiftedCharacters[] = {
    {':', ';'}, {'+', '='}, {'<', ','}, {'_', '-'}, {'>', '.'}, {'?', '/'}, {'~', '`'}, {'{', '['},
    {'|', '\\'}, {'}', ']'}, {'"', '\''}, {')', '0'}, {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'},
    {'%', '5'}, {'^', '6'}, {'&', '7'}, {'*', '8'}, {'(', '9'},
};

// Names other programs give keys that have another name here.
struct OtherName {
    const char* other;
    const char* name;
};
// Also only for suggestions: "ENTER" in a script is still rejected, and the error's nearest name
// is RETURN.
constexpr OtherName kOtherNames[] = {
    {"ENTER", "RETURN"},   {"ALT", "MENU"},        {"LALT", "LMENU"},       {"RALT", "RMENU"},
    {"CTRL", "CONTROL"},   {"LCTRL", "LCONTROL"},  {"RCTRL", "RCONTROL"},   {"BACKSPACE", "BACK"},
};

}  // namespace

std::optional<char> KeyCharacter(int code) {
    for (const KeyCharacterEntry& entry : kKeyCharacters)
        if (entry.code == code) return entry.character;
    return std::nullopt;
}

// Checks in order: the named table, a single OEM character, a single digit or capital letter (its
// own character value is the code), NUMPAD with one digit, then F1 to F24. Matching is
// case-sensitive, so "a" or "space" fail.
std::optional<int> KeyCodeByName(const std::string& name) {
    const std::map<std::string, int>& named = NamedKeys();
    if (auto found = named.find(name); found != named.end()) return found->second;
    if (name.size() == 1)
        for (const KeyCharacterEntry& entry : kKeyCharacters)
            if (entry.character == name[0]) return entry.code;
    if (name.size() == 1 && (std::isdigit(static_cast<unsigned char>(name[0])) || (name[0] >= 'A' && name[0] <= 'Z')))
        return name[0];
    if (name.size() == 7 && name.rfind("NUMPAD", 0) == 0 && std::isdigit(static_cast<unsigned char>(name[6])))
        return vk::Numpad0 + (name[6] - '0');
    // The one or two characters after F must all be digits: "F12" gives vk::F1 + 11, while "F0",
    // "F25" and "F1X" give no code.
    if (name.size() >= 2 && name[0] == 'F' && name.size() <= 3) {
        int number = 0;
        for (std::size_t i = 1; i < name.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
            number = number * 10 + (name[i] - '0');
        }
        if (number >= 1 && number <= 24) return vk::F1 + number - 1;
    }
    return std::nullopt;
}

// Only names from the named table come back; letters, digits, NUMPAD and F keys give an empty
// string.
std::string KeyNameOf(int code) {
    for (const auto& [name, named] : NamedKeys())
        if (named == code) return name;
    return {};
}

// The pairs sort by code, then by name, so the list is in key-code order; NearestKeyNames keeps
// that order for ties.
std::vector<std::string> KeyNames() {
    std::vector<std::pair<int, std::string>> coded;
    for (const auto& [name, code] : NamedKeys()) coded.emplace_back(code, name);
    for (char c = '0'; c <= '9'; ++c) coded.emplace_back(c, std::string(1, c));
    for (char c = 'A'; c <= 'Z'; ++c) coded.emplace_back(c, std::string(1, c));
    for (int n = 0; n <= 9; ++n) coded.emplace_back(vk::Numpad0 + n, "NUMPAD" + std::to_string(n));
    for (int n = 1; n <= 24; ++n) coded.emplace_back(vk::F1 + n - 1, "F" + std::to_string(n));
    std::sort(coded.begin(), coded.end());
    std::vector<std::string> names;
    for (auto& entry : coded) names.push_back(std::move(entry.second));
    return names;
}

namespace {

// Levenshtein distance kept in one row: before the inner loop row[j] holds the previous row, and
// diagonal carries its old row[j-1]. Swapped letters cost two, so "RETRUN" is 2 from "RETURN".
std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The message lists suggestions through KeyLabel, e.g. unknown key "ENTER" in "ENTER*2" (nearest:
// RETURN).
int KeyCode(const std::string& name, const std::string& word) {
    if (const auto code = KeyCodeByName(name)) return *code;
    std::string message = "unknown key \"" + name + "\" in \"" + word + "\"";
    const std::vector<std::string> nearest = NearestKeyNames(name);
    for (std::size_t i = 0; i < nearest.size(); ++i) message += (i == 0 ? " (nearest: " : ", ") + KeyLabel(nearest[i]);
    if (!nearest.empty()) message += ")";
    throw std::invalid_argument(message);
}

// "N" after a "*" or "x": 1 to 999999.
int Count(const std::string& count, const std::string& word) {
    // At most six digits keeps std::stoi clear of overflow; zero is rejected and leading zeros are
    // allowed, so "007" gives 7.
    if (count.empty() || count.size() > 6 || count.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(count) < 1)
        throw std::invalid_argument("bad frame count in \"" + word + "\"");
    return std::stoi(count);
}

// The text must be longer than the ending, so a bare "_DOWN" is not a hold of an empty name but
// reaches KeyCode whole and is reported as unknown.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Adds the typed character to an OEM name, or the table name to a typed character: "OEM_1" gives
// "OEM_1 (;)" and ";" gives "; (OEM_1)"; other names come back unchanged.
std::string KeyLabel(const std::string& name) {
    const std::optional<int> code = KeyCodeByName(name);
    const std::optional<char> character = code ? KeyCharacter(*code) : std::nullopt;
    if (!character) return name;
    const std::string text(1, *character);
    return text == name ? text + " (" + KeyNameOf(*code) + ")" : name + " (" + text + ")";
}

std::vector<std::string> NearestKeyNames(const std::string& name) {
    const std::string wanted = Upper(name);
    // One character: the key it is on (a shifted character, a small letter);
    // every other character is as near as any other.
    if (wanted.size() == 1) {
        if (KeyCodeByName(wanted)) return {wanted};
        for (const ShiftedCharacter& shifted : kShiftedCharacters)
            if (shifted.shifted == wanted[0]) return {std::string(1, shifted.key)};
        return {};
    }
    for (const OtherName& other : kOtherNames)
        if (wanted == other.other) return {other.name};
    // NUM2, NUM_2, NUMPAD_2, KP2: the keypad's keys.
    for (const char* prefix : {"NUM", "NUM_", "NUMPAD_", "KP", "KP_"}) {
        const std::string start = prefix;
        // Exactly one digit must follow the prefix: "KP_5" gives NUMPAD5, while "NUM12" matches no
        // prefix and goes on to scoring.
        if (wanted.size() == start.size() + 1 && wanted.rfind(start, 0) == 0 &&
            std::isdigit(static_cast<unsigned char>(wanted.back())))
            return {"NUMPAD" + std::string(1, wanted.back())};
    }
    std::vector<std::pair<std::size_t, std::string>> scored;
    for (std::string& known : KeyNames()) scored.emplace_back(EditDistance(wanted, known), std::move(known));
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> nearest;
    // The allowed distance is at least 2 and grows with the length: a 5-letter name allows 2, a
    // 9-letter one 3. Stable sorting keeps KeyNames' code order among equal distances, and at most
    // three names are kept.
    const std::size_t limit = std::max<std::size_t>(2, wanted.size() / 3);
    for (const auto& [distance, known] : scored)
        if (distance <= limit && nearest.size() < 3) nearest.push_back(known);
    return nearest;
}

// Each word is one step: DEVICE_RESET (exact case) is a zero-frame reset; otherwise keys are
// joined by "+", a name ending _DOWN holds and _UP releases, "." stands for no key, "*N" sets the
// frames and "xN" repeats the step N times.
std::vector<KeyStep> ParseKeyScript(const std::string& script) {
    static const std::string kDeviceReset = "DEVICE_RESET";
    std::vector<KeyStep> steps;
    std::istringstream words(script);
    std::string word;
    while (words >> word) {
        KeyStep step;
        if (word == kDeviceReset) {
            step.frames = 0;
            step.deviceReset = true;
            steps.push_back(step);
            continue;
        }
        std::string keys = word;
        int presses = 1;
        bool counted = false;
        // A marker in first position is not a count, and "*" is looked for before "x", so
        // "CONTROL+Cx2" taps twice while "Ax2*3" fails because "Ax2" is no key.
        if (const auto star = word.rfind('*'); star != std::string::npos && star > 0) {
            keys = word.substr(0, star);
            step.frames = Count(word.substr(star + 1), word);
            counted = true;
        } else if (const auto times = word.rfind('x'); times != std::string::npos && times > 0) {
            keys = word.substr(0, times);
            presses = Count(word.substr(times + 1), word);
        }
        if (keys != ".") {
            std::size_t start = 0;
            while (true) {
                const std::size_t plus = keys.find('+', start);
                // Splits at each "+": "SHIFT_DOWN+A" holds SHIFT and taps A, and an empty piece,
                // as in "A++B" or a trailing "+", throws.
                const std::string name = keys.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
                if (name.empty()) throw std::invalid_argument("no key beside a \"+\" in \"" + word + "\"");
                if (EndsWith(name, "_DOWN")) step.hold.push_back(KeyCode(name.substr(0, name.size() - 5), word));
                else if (EndsWith(name, "_UP")) step.release.push_back(KeyCode(name.substr(0, name.size() - 3), word));
                else step.keys.push_back(KeyCode(name, word));
                if (plus == std::string::npos) break;
                start = plus + 1;
            }
        }
        // A word that only holds or releases, without "*N" or "xN", takes zero frames;
        // "SHIFT_DOWN*5" keeps its five.
        if (step.keys.empty() && !counted && presses == 1 && (!step.hold.empty() || !step.release.empty()))
            step.frames = 0;
        steps.push_back(step);
        // Later presses of a KEYxN repeat only the tapped keys.
        step.hold.clear();
        step.release.clear();
        // The first step was pushed as a copy, so clearing leaves it intact: "SHIFT_DOWN+Ax3"
        // holds SHIFT once and taps A three times.
        for (int i = 1; i < presses; ++i) steps.push_back(step);
    }
    return steps;
}

}  // namespace sim
