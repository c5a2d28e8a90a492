// Reading and writing an ini file as a stream, for files too large to hold in
// memory (the recordings file runs to more than a gigabyte). The bytes come
// out exactly as IniFile would write them after loading the file, using a few
// sections and setting keys in them: sections in byte order, each section's
// keys in byte order, the last occurrence of a section and of a key winning,
// every other section kept.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/ini_text.h"

namespace ini {

// The longest line a reader takes, in characters before its line end (the
// format's own limit); a longer line stops the reading.
constexpr std::size_t kMaxLineLength = 255;

// The bytes a reader reads: an open file, or text in memory.
struct ByteSource {
    std::FILE* file = nullptr;   // read from here when set ...
    std::string_view text = {};  // ... else from this text
    std::uint64_t position = 0;  // the next byte of `text`
    // A file of more lines than this stops the reading: what a reader may
    // take in all, so that an endless file ends.
    std::uint64_t lineLimit = UINT64_MAX;
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Lines of a byte source, read in large blocks.
struct LineReader {
    ByteSource* source = nullptr;
    std::unique_ptr<char[]> block;      // not cleared: only bytes read are looked at
    std::size_t blockSize = 0;
    std::size_t begin = 0, end = 0;     // the unread bytes of the block
    std::uint64_t blockOffset = 0;      // file offset of block[0]
    std::uint64_t limit = UINT64_MAX;   // no line starting here or later is read
    bool firstLine = true;
    bool atEnd = false;                 // the file has no more bytes to give
    bool failed = false;                // a read error, or a stop below
    bool lineTooLong = false;           // stopped at a line of more than kMaxLineLength
    bool tooManyLines = false;          // stopped past the source's line limit
    std::uint64_t lines = 0;            // lines given so far
};

// Reads lines of the source from a byte offset (several readers may share
// one source, each seeking to its own lines); false when it cannot be read
// there.
bool OpenLines(LineReader& reader, ByteSource& in, std::uint64_t from = 0, std::uint64_t limit = UINT64_MAX);
// The next line's text (valid until the next call), its line end removed;
// false after the last line or on a read error.
bool NextLine(LineReader& reader, std::string_view& line);
// The file offset where the next line starts.
inline std::uint64_t NextLineOffset(const LineReader& reader) { return reader.blockOffset + reader.begin; }

enum class StreamStatus { Missing, Read, Unreadable, LineTooLong, TooManyLines };

// Hands every section header and every key line within a section to the two
// callables, in file order, with the rules IniFile reads by. Read, or
// Unreadable when the stream failed part way, LineTooLong or TooManyLines
// when it stopped at a line too long or past its line limit (the lines before
// were handed on in each case). From a path: Missing when the file is not
// there.
template <class OnHeader, class OnKey>
StreamStatus ReadIniStream(ByteSource& in, OnHeader&& onHeader, OnKey&& onKey);
template <class OnHeader, class OnKey>
StreamStatus ReadIniStream(const std::string& path, OnHeader&& onHeader, OnKey&& onKey,
                           std::uint64_t lineLimit = UINT64_MAX);

// The keys that a save sets in one section, put in strictly ascending byte
// order.
struct KeySink;
void PutKey(KeySink& sink, std::string_view key, std::string_view value);

// What a save sets: for each named section (names in ascending byte order,
// each used once), `write` puts its keys; `sets` tells whether `write` puts a
// key, so that the old file's value of it need not be read again.
struct SectionUpdates {
    std::span<const std::string> names;
    void* context = nullptr;
    void (*write)(void* context, std::size_t section, KeySink& sink) = nullptr;
    bool (*sets)(void* context, std::size_t section, std::string_view key) = nullptr;
};

// Writes into `out` what a save makes of the old text `old` (none: empty):
// every named section used and its keys set, all else kept. False when the
// old text cannot be read or a write fails.
bool WriteIniStream(ByteSource* old, const SectionUpdates& updates, std::FILE* out);

// Saves the file at `path` (a full path) with what `write` makes of the old
// file (none when there is no file) through the safe save. False, leaving
// the file as it was, when it exists but cannot be read (a line too long or
// more lines than `lineLimit` included) or the write fails.
bool SaveIniStream(const std::string& path, bool (*write)(ByteSource* old, std::FILE* out),
                   std::uint64_t lineLimit = UINT64_MAX);

}  // namespace ini

template <class OnHeader, class OnKey>
ini::StreamStatus ini::ReadIniStream(const std::string& path, OnHeader&& onHeader, OnKey&& onKey,
                                     std::uint64_t lineLimit) {
    const OpenFile file(std::fopen(path.c_str(), "rb"));
    if (!file) return StreamStatus::Missing;
    ByteSource in{.file = file.get(), .lineLimit = lineLimit};
    return ReadIniStream(in, onHeader, onKey);
}

template <class OnHeader, class OnKey>
ini::StreamStatus ini::ReadIniStream(ByteSource& in, OnHeader&& onHeader, OnKey&& onKey) {
    LineReader reader;
    if (!OpenLines(reader, in)) return StreamStatus::Unreadable;
    bool inSection = false;
    std::string_view text;
    while (NextLine(reader, text)) {
        const ParsedLine line = ParseLine(text);
        if (line.kind == LineKind::Header) {
            inSection = true;
            onHeader(line.name);
        } else if (line.kind == LineKind::Key && inSection) {
            onKey(line.name, line.value);
        }
    }
    if (reader.lineTooLong) return StreamStatus::LineTooLong;
    if (reader.tooManyLines) return StreamStatus::TooManyLines;
    return reader.failed ? StreamStatus::Unreadable : StreamStatus::Read;
}
