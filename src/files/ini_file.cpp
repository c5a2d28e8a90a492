#include "files/ini_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <utility>

#include "files/ini_text.h"
#include "files/safe_save.h"
#include "files/whole_file_writer.h"
#include "host/files.h"
#include "host/paths.h"

namespace {

constexpr std::size_t kReadChunk = 1 << 16;

// Reads a whole file into `text`. Missing: false with nothing else set.
enum class ReadResult { Read, Missing, Unreadable, TooLarge };

ReadResult ReadWholeFile(const std::string& path, std::size_t limit, std::string& text) {
    std::FILE* file = host::OpenForReading(path);
    if (!file) return host::PathExists(path) ? ReadResult::Unreadable : ReadResult::Missing;
    ReadResult result = ReadResult::Read;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0 && static_cast<unsigned long>(size) > limit) result = ReadResult::TooLarge;
        std::rewind(file);
        // The size known: one read straight into the text. Whatever the file
        // gained since is read behind it in chunks.
        if (size > 0 && result == ReadResult::Read) {
            text.resize(static_cast<std::size_t>(size));
            const std::size_t got = std::fread(text.data(), 1, text.size(), file);
            text.resize(got);
            if (got < static_cast<std::size_t>(size)) result = std::ferror(file) ? ReadResult::Unreadable : ReadResult::Read;
        }
    }
    char chunk[kReadChunk];
    while (result == ReadResult::Read) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        if (text.size() + got > limit) result = ReadResult::TooLarge;
        else text.append(chunk, got);
        if (got < sizeof chunk) {
            if (std::ferror(file)) result = ReadResult::Unreadable;
            break;
        }
    }
    std::fclose(file);
    if (result != ReadResult::Read) text.clear();
    return result;
}

}  // namespace

IniFile::IniFile(bool load, const std::string& fileName) : fileName_(fileName) {
    if (load) Load();
}

IniFile::Span IniFile::Append(std::string_view text) {
    const Span span{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size())};
    text_.append(text);
    return span;
}

bool IniFile::Load() {
    const std::string path = host::ResolvePath(fileName_.c_str());
    std::string text;
    switch (ReadWholeFile(path, kMaxFileSize, text)) {
    case ReadResult::Missing: return false;
    case ReadResult::Read: break;
    case ReadResult::TooLarge: tooLarge_ = true; [[fallthrough]];
    case ReadResult::Unreadable:
        // A file that is there but was not read must not be overwritten by
        // what little this object holds.
        unreadable_ = true;
        return false;
    }
    if (text_.empty() && sections_.empty() && added_.empty()) {
        text_ = std::move(text);  // the block read becomes the object's own, uncopied
        ParseBlock();
    } else {
        Parse(text);
    }
    return true;
}

void IniFile::Parse(std::string_view text) {
    if (text_.empty() && sections_.empty() && added_.empty()) {
        text_.assign(text);
        ParseBlock();
        return;
    }
    // Text read into an object that already holds some: each section read
    // replaces the one of its name, as a repeated header does.
    IniFile read(false, fileName_);
    read.Parse(text);
    read.ForEachSection([&](std::string_view name) {
        ClearSection(name);
        UseSection(std::string(name));
        read.ForEachKey(name, [&](std::string_view key, std::string_view value) {
            Set(std::string(key), std::string(value));
        });
    });
    current_ = read.current_;
    hasCurrent_ = read.hasCurrent_;
}

void IniFile::ParseBlock() {
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    // One record per line at most: reserve once rather than grow.
    entries_.reserve(static_cast<std::size_t>(std::count(begin, end, '\n')) + 1);

    const auto offsetOf = [&](std::string_view part, std::string_view line) {
        // An empty part may point nowhere: it stands at its line.
        return static_cast<std::uint32_t>((part.empty() ? line.data() : part.data()) - begin);
    };
    const char* at = begin;
    bool inSection = false;
    while (at < end) {
        const auto* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        const std::string_view line =
            ini::LineText(std::string_view(at, static_cast<std::size_t>((newline ? newline : end) - at)), newline != nullptr,
                          at == begin);
        at = newline ? newline + 1 : end;

        const ini::ParsedLine parsed = ini::ParseLine(line);
        switch (parsed.kind) {
        case ini::LineKind::Ignored: break;
        case ini::LineKind::Header:
            sections_.push_back({{offsetOf(parsed.name, line), static_cast<std::uint32_t>(parsed.name.size())},
                                 static_cast<std::uint32_t>(entries_.size()), 0});
            inSection = true;
            break;
        case ini::LineKind::Key:
            if (!inSection) break;
            entries_.push_back({{offsetOf(parsed.name, line), static_cast<std::uint32_t>(parsed.name.size())},
                                {offsetOf(parsed.value, line), static_cast<std::uint32_t>(parsed.value.size())}});
            ++sections_.back().count;
            break;
        }
    }
    if (inSection) {
        current_ = std::string(Text(sections_.back().name));
        hasCurrent_ = true;
    }
    Normalise();
}

// Brings what was read into name order: a repeated section keeps only its
// last occurrence, a repeated key its last value. Files this class wrote are
// in order already and pass through unchanged.
void IniFile::Normalise() {
    bool ordered = true;
    for (std::size_t s = 0; s < sections_.size() && ordered; ++s) {
        const Section& section = sections_[s];
        if (s > 0 && !(Text(sections_[s - 1].name) < Text(section.name))) ordered = false;
        for (std::uint32_t e = section.first + 1; e < section.first + section.count && ordered; ++e)
            if (!(Text(entries_[e - 1].key) < Text(entries_[e].key))) ordered = false;
    }
    if (ordered) return;

    // Only the small records move: sections into name order, each name once
    // (its last occurrence); then each section's own keys, in place, into key
    // order with the last of equal keys kept. Records left out of every
    // section are never looked at again.
    std::stable_sort(sections_.begin(), sections_.end(),
                     [&](const Section& a, const Section& b) { return Text(a.name) < Text(b.name); });
    auto keptSection = sections_.begin();
    for (auto it = sections_.begin(); it != sections_.end(); ++it)
        if (it + 1 == sections_.end() || Text((it + 1)->name) != Text(it->name)) *keptSection++ = *it;
    sections_.erase(keptSection, sections_.end());

    auto byKey = [&](const Entry& a, const Entry& b) { return Text(a.key) < Text(b.key); };
    for (Section& section : sections_) {
        const auto first = entries_.begin() + section.first;
        const auto last = first + section.count;
        if (std::adjacent_find(first, last, [&](const Entry& a, const Entry& b) { return !byKey(a, b); }) == last)
            continue;
        std::stable_sort(first, last, byKey);
        auto kept = first;
        for (auto it = first; it != last; ++it)
            if (it + 1 == last || Text((it + 1)->key) != Text(it->key)) *kept++ = *it;
        section.count = static_cast<std::uint32_t>(kept - first);
    }
}

const IniFile::Section* IniFile::FindRead(std::string_view name) const {
    auto found = std::lower_bound(sections_.begin(), sections_.end(), name,
                                  [&](const Section& section, std::string_view n) { return Text(section.name) < n; });
    return found != sections_.end() && Text(found->name) == name ? &*found : nullptr;
}

IniFile::Section* IniFile::FindRead(std::string_view name) {
    return const_cast<Section*>(std::as_const(*this).FindRead(name));
}

const IniFile::Entry* IniFile::FindReadKey(const Section& section, std::string_view key) const {
    const auto first = entries_.begin() + section.first;
    const auto last = first + section.count;
    auto found = std::lower_bound(first, last, key, [&](const Entry& e, std::string_view k) { return Text(e.key) < k; });
    return found != last && Text(found->key) == key ? &*found : nullptr;
}

void IniFile::ClearSection(std::string_view name) {
    if (Section* section = FindRead(name)) section->count = 0;
    if (auto added = added_.find(name); added != added_.end()) added->second.clear();
}

bool IniFile::SelectSection(const std::string& name) {
    if (!FindRead(name) && added_.find(name) == added_.end()) return false;
    current_ = name;
    hasCurrent_ = true;
    return true;
}

bool IniFile::UseSection(const std::string& name) {
    const bool existed = FindRead(name) || added_.find(name) != added_.end();
    if (!existed) added_.try_emplace(name);
    current_ = name;
    hasCurrent_ = true;
    return !existed;
}

std::string IniFile::Get(const std::string& key, const std::string& defaultValue) const {
    if (!hasCurrent_) return defaultValue;
    if (const Section* section = FindRead(current_)) {
        if (const Entry* entry = FindReadKey(*section, key)) return std::string(Text(entry->value));
    }
    if (auto added = added_.find(current_); added != added_.end()) {
        if (auto found = added->second.find(key); found != added->second.end()) return found->second;
    }
    return defaultValue;
}

bool IniFile::Set(const std::string& key, const std::string& value) {
    if (!hasCurrent_) return false;
    if (Section* section = FindRead(current_)) {
        if (const Entry* entry = FindReadKey(*section, key)) {
            entries_[static_cast<std::size_t>(entry - entries_.data())].value = Append(value);
            return true;
        }
    }
    added_[current_].insert_or_assign(key, value);
    return true;
}

// Every section's name, read and added, in name order.
template <typename Visit>
void IniFile::ForEachSection(Visit visit) const {
    auto read = sections_.begin();
    auto added = added_.begin();
    while (read != sections_.end() || added != added_.end()) {
        if (added == added_.end() || (read != sections_.end() && Text(read->name) < added->first)) {
            visit(Text((read++)->name));
        } else if (read == sections_.end() || std::string_view(added->first) < Text(read->name)) {
            visit(std::string_view((added++)->first));
        } else {
            visit(Text(read->name));
            ++read;
            ++added;
        }
    }
}

// A section's keys and values, read and added, in key order.
template <typename Visit>
void IniFile::ForEachKey(std::string_view name, Visit visit) const {
    const Entry* read = nullptr;
    const Entry* readEnd = nullptr;
    if (const Section* section = FindRead(name)) {
        read = entries_.data() + section->first;
        readEnd = read + section->count;
    }
    static const AddedKeys kNone;
    const auto addedSection = added_.find(name);
    const AddedKeys& addedKeys = addedSection == added_.end() ? kNone : addedSection->second;
    auto added = addedKeys.begin();
    while (read != readEnd || added != addedKeys.end()) {
        if (added == addedKeys.end() || (read != readEnd && Text(read->key) < added->first)) {
            visit(Text(read->key), Text(read->value));
            ++read;
        } else {
            visit(std::string_view(added->first), std::string_view(added->second));
            ++added;
        }
    }
}

std::map<std::string, IniFile::KeyTable> IniFile::Sections() const {
    std::map<std::string, KeyTable> sections;
    ForEachSection([&](std::string_view name) {
        KeyTable& keys = sections[std::string(name)];
        ForEachKey(name, [&](std::string_view key, std::string_view value) { keys.emplace(key, value); });
    });
    return sections;
}

bool IniFile::Save(const std::string& fileName) const {
    if (unreadable_) return false;
    return SaveFileSafely(host::ResolvePath((fileName.empty() ? fileName_ : fileName).c_str()), [&](std::FILE* file) {
        WholeFileWriter out;
        BeginWholeFile(out, file);
        WriteSections(out);
        return FinishWholeFile(out);
    });
}

// Every section that holds a key, in name order, each with its keys in key order.
void IniFile::WriteSections(WholeFileWriter& out) const {
    ForEachSection([&](std::string_view name) {
        bool headed = false;
        ForEachKey(name, [&](std::string_view key, std::string_view value) {
            if (!headed) ini::PutSectionLine(out, name);
            headed = true;
            ini::PutKeyLine(out, key, value);
        });
    });
}

std::string IniFile::SavedText() const {
    WholeFileWriter out;
    BeginTextInMemory(out);
    WriteSections(out);
    return std::move(out.buffer);
}
