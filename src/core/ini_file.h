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
    // A copy or a moved object keeps its own current section.
    IniFile(const IniFile& other);
    IniFile(IniFile&& other) noexcept;
    IniFile& operator=(const IniFile& other);
    IniFile& operator=(IniFile&& other) noexcept;
    ~IniFile() = default;

    // False when the file is missing (it reads as empty) or cannot be read;
    // an object whose file is there but unreadable refuses every Save.
    bool Load();
    void Parse(std::istream& in);
    bool SelectSection(const std::string& name);
    bool UseSection(const std::string& name);
    std::string Get(const std::string& key, const std::string& defaultValue) const;
    bool Set(const std::string& key, const std::string& value);
    // Writes a temporary file beside the target and moves it over the target
    // only when every write succeeded; on failure the old file stays as it was.
    bool Save(const std::string& fileName = "") const;

    const std::map<std::string, KeyTable>& Sections() const { return sections_; }

private:
    KeyTable* SameSectionAs(const IniFile& other);

    std::string fileName_;
    KeyTable* currentSection_ = nullptr;
    std::map<std::string, KeyTable> sections_;
    bool unreadable_ = false;  // the file exists but could not be read: never overwrite it
};
