// The one reader and writer of the plug-in's ini files: sections of
// key=value lines, read whole when the object is made, answered from memory
// and written back whole on request.
#pragma once
#include <istream>
#include <map>
#include <string>

class IniFile {
public:
    using KeyTable = std::map<std::string, std::string>;

    // Names are relative to the game's working directory.
    IniFile(bool load, const std::string& fileName);

    bool Load();
    void Parse(std::istream& in);
    bool SelectSection(const std::string& name);
    bool UseSection(const std::string& name);
    std::string Get(const std::string& key, const std::string& defaultValue) const;
    bool Set(const std::string& key, const std::string& value);
    bool Save(const std::string& fileName = "") const;

    const std::map<std::string, KeyTable>& Sections() const { return sections_; }

private:
    std::string fileName_;
    KeyTable* currentSection_ = nullptr;
    std::map<std::string, KeyTable> sections_;
    bool unreadable_ = false;  // the file exists but could not be read: never overwrite it
};
