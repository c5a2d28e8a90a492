// Helpers shared by the ini and settings tests.
#pragma once
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "files/ini_file.h"

namespace ini_test {

using Sections = std::map<std::string, IniFile::KeyTable>;

inline std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(ORVEX_FIXTURE_DIR) + "/ini/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline IniFile Parsed(const std::string& text) {
    IniFile ini(false, "unused.ini");
    std::istringstream in(text);
    ini.Parse(in);
    return ini;
}

// The content a save keeps: every section that holds a key.
inline Sections WithKeys(const Sections& sections) {
    Sections kept;
    for (const auto& [name, keys] : sections)
        if (!keys.empty()) kept.emplace(name, keys);
    return kept;
}

}  // namespace ini_test
