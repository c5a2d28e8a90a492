#include "host/sim/key_script.h"

#include <cctype>
#include <map>
#include <sstream>
#include <stdexcept>

#include "host/virtual_keys.h"

namespace sim {

std::optional<int> KeyCodeByName(const std::string& name) {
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
    if (auto found = named.find(name); found != named.end()) return found->second;
    if (name.size() == 1 && (std::isdigit(static_cast<unsigned char>(name[0])) || (name[0] >= 'A' && name[0] <= 'Z')))
        return name[0];
    if (name.size() == 7 && name.rfind("NUMPAD", 0) == 0 && std::isdigit(static_cast<unsigned char>(name[6])))
        return vk::Numpad0 + (name[6] - '0');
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

std::vector<KeyStep> ParseKeyScript(const std::string& script) {
    std::vector<KeyStep> steps;
    std::istringstream words(script);
    std::string word;
    while (words >> word) {
        KeyStep step;
        std::string keys = word;
        if (const auto star = word.rfind('*'); star != std::string::npos && star > 0) {
            keys = word.substr(0, star);
            const std::string count = word.substr(star + 1);
            if (count.empty() || count.size() > 6 || count.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(count) < 1)
                throw std::invalid_argument("bad frame count in \"" + word + "\"");
            step.frames = std::stoi(count);
        }
        if (keys != ".") {
            std::size_t start = 0;
            while (true) {
                const std::size_t plus = keys.find('+', start);
                const std::string name = keys.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
                const auto code = KeyCodeByName(name);
                if (!code) throw std::invalid_argument("unknown key \"" + name + "\" in \"" + word + "\"");
                step.keys.push_back(*code);
                if (plus == std::string::npos) break;
                start = plus + 1;
            }
        }
        steps.push_back(step);
    }
    return steps;
}

}  // namespace sim
