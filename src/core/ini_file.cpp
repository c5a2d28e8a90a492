#include "core/ini_file.h"

IniFile::IniFile(bool load, const std::string& fileName) : fileName_(fileName) {
    if (load) Load();
}

bool IniFile::Load() { return false; }

void IniFile::Parse(std::istream&) {}

bool IniFile::SelectSection(const std::string& name) {
    auto found = sections_.find(name);
    if (found == sections_.end()) return false;
    currentSection_ = &found->second;
    return true;
}

bool IniFile::UseSection(const std::string& name) {
    auto [it, added] = sections_.try_emplace(name);
    currentSection_ = &it->second;
    return added;
}

std::string IniFile::Get(const std::string& key, const std::string& defaultValue) const {
    if (!currentSection_) return defaultValue;
    auto found = currentSection_->find(key);
    return found == currentSection_->end() ? defaultValue : found->second;
}

bool IniFile::Set(const std::string& key, const std::string& value) {
    if (!currentSection_) return false;
    (*currentSection_)[key] = value;
    return true;
}

bool IniFile::Save(const std::string&) const { return false; }
