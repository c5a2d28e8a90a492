// The sections and keys a save over a file's text must keep: everything
// read but the keys `leaveOut(section, key)` names, sections left without
// keys aside.
#pragma once
#include <map>
#include <string>

#include "files/ini_file.h"

template <class LeaveOut>
std::map<std::string, IniFile::KeyTable> KeysBut(const IniFile& ini, LeaveOut leaveOut) {
    auto sections = ini.Sections();
    for (auto& section : sections)
        std::erase_if(section.second, [&](const auto& key) { return leaveOut(section.first, key.first); });
    std::erase_if(sections, [](const auto& section) { return section.second.empty(); });
    return sections;
}
