// The one reader and writer of the plug-in's ini files: sections of
// key=value lines, read whole when the object is made, answered from memory
// and written back whole on request.
//
// The text read stays in one block; sections and keys are small records that
// point into it, so a loaded file takes little more memory than its size.
// Keys added later are kept apart until the file is saved.
#pragma once
#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "files/safe_save.h"

struct WholeFileWriter;

class IniFile {
public:
    using KeyTable = std::map<std::string, std::string>;

    // Files larger than this are refused like unreadable ones.
    static constexpr std::size_t kMaxFileSize = 16u << 20;

    // A save writes a temporary file beside its target under the first of
    // these names that nothing has taken yet.
    static constexpr int kTemporaryNames = kSaveTemporaryNames;
    static std::string TemporaryName(const std::string& target, int n) { return SaveTemporaryName(target, n); }

    // Names are relative to the game's working directory.
    IniFile(bool load, const std::string& fileName);

    // False when the file is missing (it reads as empty), cannot be read or
    // is too large; an object whose file is there but was not read refuses
    // every Save.
    bool Load();
    // The same from a stream, line by line, so that a stream failing part way
    // keeps the lines before (for tests and tools: kept out of the plug-in's
    // own code, which has no streams).
    void Parse(std::istream& in) {
        std::string text;
        for (std::string line; std::getline(in, line);) {
            text += line;
            if (!in.eof()) text += '\n';
        }
        if (in.bad()) unreadable_ = true;
        Parse(std::string_view(text));
    }
    void Parse(std::string_view text);
    bool SelectSection(const std::string& name);
    bool UseSection(const std::string& name);
    std::string Get(const std::string& key, const std::string& defaultValue) const;
    bool Set(const std::string& key, const std::string& value);
    // Writes a fresh temporary file beside the target, flushes it to disk and
    // moves it over the target only when every write succeeded; on failure
    // the old file stays as it was. A target that is a link is saved where
    // the link points, and keeps its permissions.
    bool Save(const std::string& fileName = "") const;

    // The text Save writes.
    std::string SavedText() const;

    // Whether Load found the file larger than kMaxFileSize.
    bool TooLarge() const { return tooLarge_; }
    // Whether Load found something under the name that it did not read: a
    // file it could not read, a directory, or a file too large.
    bool Refused() const { return unreadable_; }

    // Every section with its keys (sections without keys included).
    std::map<std::string, KeyTable> Sections() const;

private:
    struct Span {
        std::uint32_t offset = 0, length = 0;
    };
    struct Entry {
        Span key, value;
    };
    struct Section {
        Span name;
        std::uint32_t first = 0, count = 0;  // its entries
    };
    using AddedKeys = std::map<std::string, std::string, std::less<>>;

    std::string_view Text(Span span) const { return {text_.data() + span.offset, span.length}; }
    Span Append(std::string_view text);
    void ParseBlock();
    void Normalise();
    const Section* FindRead(std::string_view name) const;
    Section* FindRead(std::string_view name);
    const Entry* FindReadKey(const Section& section, std::string_view key) const;
    void ClearSection(std::string_view name);
    template <typename Visit>
    void ForEachSection(Visit visit) const;
    template <typename Visit>
    void ForEachKey(std::string_view name, Visit visit) const;
    void WriteSections(WholeFileWriter& out) const;

    std::string fileName_;
    std::string text_;              // the text read, then the values set since
    std::vector<Section> sections_; // sections read, in name order
    std::vector<Entry> entries_;    // their keys, section by section, each in key order
    std::map<std::string, AddedKeys, std::less<>> added_;  // sections and keys added since the read
    std::string current_;           // the current section's name
    bool hasCurrent_ = false;
    bool unreadable_ = false;  // the file exists but could not be read: never overwrite it
    bool tooLarge_ = false;
};
