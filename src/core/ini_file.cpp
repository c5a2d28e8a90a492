#include "core/ini_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>

#include "host/paths.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kWriteChunk = 1 << 16;
constexpr const char* kTemporarySuffix = ".tmp";

// Space, tab, line feed, vertical tab, form feed, carriage return; bytes from
// 0x80 up never count as blank.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view SectionName(std::string_view line) {
    std::size_t last = line.size() - 1;
    while (last > 0 && IsBlank(line[last])) --last;
    // Everything between the opening bracket and the last non-blank character.
    return last == 0 ? std::string_view() : line.substr(1, last - 1);
}

// Files saved by this class come back in order, so most keys go at the end.
void StoreKey(IniFile::KeyTable& table, std::string_view key, std::string_view value) {
    if (table.empty() || table.rbegin()->first < key) {
        table.emplace_hint(table.end(), key, value);
    } else {
        table.insert_or_assign(std::string(key), std::string(value));
    }
}

void ParseKeyLine(std::string_view line, IniFile::KeyTable* section) {
    const std::size_t keyStart = line.find_first_not_of('=');
    if (keyStart == std::string_view::npos) return;
    const std::size_t equals = line.find('=', keyStart);
    if (equals == std::string_view::npos || equals + 1 == line.size()) return;
    if (!section) return;
    std::string_view key = line.substr(keyStart, equals - keyStart);
    while (!key.empty() && IsBlank(key.front())) key.remove_prefix(1);
    StoreKey(*section, key, line.substr(equals + 1));
}

// A key that would read back as something else (a header, a comment, or
// nothing at all) is written behind one blank, which the reading removes.
bool NeedsLeadingBlank(const std::string& key) {
    return key.empty() || key.front() == '[' || key.front() == '#' || key.starts_with("//");
}

class TextWriter {
public:
    explicit TextWriter(std::FILE* file) : file_(file) { buffer_.reserve(kWriteChunk + 256); }

    void Put(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() >= kWriteChunk) Flush();
    }
    void Put(char c) { buffer_.push_back(c); }

    bool Flush() {
        if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) ok_ = false;
        buffer_.clear();
        return ok_;
    }

private:
    std::FILE* file_;
    std::string buffer_;
    bool ok_ = true;
};

}  // namespace

IniFile::IniFile(bool load, const std::string& fileName) : fileName_(fileName) {
    if (load) Load();
}

IniFile::IniFile(const IniFile& other)
    : fileName_(other.fileName_), sections_(other.sections_), unreadable_(other.unreadable_) {
    currentSection_ = SameSectionAs(other);
}

IniFile::IniFile(IniFile&& other) noexcept
    : fileName_(std::move(other.fileName_)),
      currentSection_(std::exchange(other.currentSection_, nullptr)),
      sections_(std::move(other.sections_)),
      unreadable_(other.unreadable_) {}

IniFile& IniFile::operator=(const IniFile& other) {
    if (this != &other) {
        fileName_ = other.fileName_;
        sections_ = other.sections_;
        unreadable_ = other.unreadable_;
        currentSection_ = SameSectionAs(other);
    }
    return *this;
}

IniFile& IniFile::operator=(IniFile&& other) noexcept {
    if (this != &other) {
        fileName_ = std::move(other.fileName_);
        sections_ = std::move(other.sections_);  // the key tables move with their nodes
        currentSection_ = std::exchange(other.currentSection_, nullptr);
        unreadable_ = other.unreadable_;
    }
    return *this;
}

IniFile::KeyTable* IniFile::SameSectionAs(const IniFile& other) {
    for (auto& [name, keys] : other.sections_)
        if (&keys == other.currentSection_) return &sections_.find(name)->second;
    return nullptr;
}

bool IniFile::Load() {
    const std::string path = host::ResolvePath(fileName_.c_str());
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        // A missing file reads as an empty one; one that is there but cannot be
        // read must not be overwritten by what little this object holds.
        std::error_code ignored;
        if (std::filesystem::status(path, ignored).type() != std::filesystem::file_type::not_found) {
            unreadable_ = true;
        }
        return false;
    }
    Parse(in);
    return !unreadable_;
}

void IniFile::Parse(std::istream& in) {
    KeyTable* current = nullptr;
    std::string buffer;
    bool firstLine = true;
    while (std::getline(in, buffer)) {
        std::string_view line = buffer;
        // Lines end in LF or CR LF; a line runs as long as it is.
        if (!in.eof() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (firstLine && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
        firstLine = false;

        if (line.empty() || line.starts_with("//") || line.front() == '#') continue;
        if (line.front() == '[') {
            auto [it, added] = sections_.try_emplace(std::string(SectionName(line)));
            if (!added) it->second.clear();
            current = &it->second;
            continue;
        }
        ParseKeyLine(line, current);
    }
    if (in.bad()) unreadable_ = true;
    currentSection_ = current;
}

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

bool IniFile::Save(const std::string& fileName) const {
    if (unreadable_) return false;
    const std::string target = host::ResolvePath((fileName.empty() ? fileName_ : fileName).c_str());
    // Written beside the target and moved over it only once complete, so a
    // failed write leaves the old file as it was.
    const std::string temporary = target + kTemporarySuffix;
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;

    TextWriter out(file);
    for (const auto& [name, keys] : sections_) {
        if (keys.empty()) continue;
        out.Put('[');
        out.Put(name);
        out.Put(']');
        out.Put(kLineEnd);
        for (const auto& [key, value] : keys) {
            if (NeedsLeadingBlank(key)) out.Put(' ');
            out.Put(key);
            out.Put('=');
            out.Put(value);
            out.Put(kLineEnd);
        }
    }
    bool ok = out.Flush();
    if (std::fflush(file) != 0) ok = false;
    if (std::fclose(file) != 0) ok = false;

    std::error_code error;
    if (ok) {
        std::filesystem::rename(temporary, target, error);
        if (!error) return true;
    }
    std::filesystem::remove(temporary, error);
    return false;
}
