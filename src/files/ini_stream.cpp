#include "files/ini_stream.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "files/safe_save.h"
#include "files/whole_file_writer.h"
#include "host/files.h"

namespace ini {

namespace {

constexpr std::size_t kBlockSize = 1 << 20;
constexpr std::size_t kSmallestBlock = 256;
constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);

// Reads up to `size` bytes; `failed` is set on a read error.
std::size_t ReadBytes(ByteSource& in, char* into, std::size_t size, bool& failed) {
    if (in.file) {
        const std::size_t got = std::fread(into, 1, size, in.file);
        if (std::ferror(in.file)) failed = true;
        return got;
    }
    const auto got = static_cast<std::size_t>(std::min<std::uint64_t>(size, in.text.size() - in.position));
    if (got > 0) std::memcpy(into, in.text.data() + in.position, got);
    in.position += got;
    return got;
}

// Moves to a byte offset, forgetting an earlier end or error.
bool SeekBytes(ByteSource& in, std::uint64_t offset) {
    if (in.file) {
        std::clearerr(in.file);
        return host::SeekFile(in.file, offset);
    }
    if (offset > in.text.size()) return false;
    in.position = offset;
    return true;
}

constexpr std::size_t kByteOrderMarkLength = 3;

// Ends the reading for good, naming why.
bool Stop(LineReader& reader, bool& why) {
    why = true;
    reader.failed = true;
    return false;
}

// Moves the unread bytes to the front of the block and reads more behind them;
// a line longer than the block makes the block grow.
void FillBlock(LineReader& reader) {
    const std::size_t unread = reader.end - reader.begin;
    if (reader.begin > 0) {
        std::memmove(reader.block.get(), reader.block.get() + reader.begin, unread);
        reader.blockOffset += reader.begin;
        reader.begin = 0;
        reader.end = unread;
    }
    if (reader.end == reader.blockSize) {
        std::unique_ptr<char[]> larger(new char[reader.blockSize * 2]);
        std::memcpy(larger.get(), reader.block.get(), reader.end);
        reader.block = std::move(larger);
        reader.blockSize *= 2;
    }
    const std::size_t wanted = reader.blockSize - reader.end;
    const std::size_t got = ReadBytes(*reader.source, reader.block.get() + reader.end, wanted, reader.failed);
    reader.end += got;
    if (got < wanted) reader.atEnd = true;
}

// Where the last occurrence of a section's header stands in the old file, and
// what its key lines are like.
struct Occurrence {
    std::uint64_t start = 0;  // the line after the header
    std::uint64_t end = 0;    // the next header, or the end of the file
    std::uint64_t keys = 0;
    std::uint64_t keptKeys = 0;  // keys the save does not set anew
    bool sorted = true;          // keys in strictly ascending order, so none repeated
};

using SectionIndex = std::map<std::string, Occurrence, std::less<>>;

std::size_t UpdatedSection(const SectionUpdates& updates, std::string_view name) {
    const auto found = std::lower_bound(updates.names.begin(), updates.names.end(), name,
                                        [](const std::string& a, std::string_view b) { return a < b; });
    if (found == updates.names.end() || *found != name) return kNoSection;
    return static_cast<std::size_t>(found - updates.names.begin());
}

// The first pass over the old file: the last occurrence of every section.
bool IndexSections(ByteSource& old, const SectionUpdates& updates, SectionIndex& index) {
    LineReader reader;
    if (!OpenLines(reader, old)) return false;
    std::string current;
    std::string previousKey;
    bool inSection = false;
    Occurrence occurrence;
    std::size_t updated = kNoSection;
    auto finish = [&](std::uint64_t end) {
        if (!inSection) return;
        occurrence.end = end;
        index.insert_or_assign(current, occurrence);
    };
    std::string_view text;
    for (;;) {
        const std::uint64_t lineStart = NextLineOffset(reader);
        if (!NextLine(reader, text)) {
            finish(NextLineOffset(reader));
            break;
        }
        const ParsedLine line = ParseLine(text);
        if (line.kind == LineKind::Header) {
            finish(lineStart);
            current.assign(line.name);
            inSection = true;
            occurrence = Occurrence{.start = NextLineOffset(reader)};
            updated = UpdatedSection(updates, current);
        } else if (line.kind == LineKind::Key && inSection) {
            if (occurrence.keys > 0 && !(std::string_view(previousKey) < line.name)) occurrence.sorted = false;
            previousKey.assign(line.name);
            ++occurrence.keys;
            // One key the save keeps is enough to read the section again.
            if (updated == kNoSection || (occurrence.keptKeys == 0 && !updates.sets(updates.context, updated, line.name)))
                ++occurrence.keptKeys;
        }
    }
    return !reader.failed;
}

// The old keys of one section in byte order: read along the file where they
// stand in order already, else held, sorted and cut to the last of each key.
struct KeyCursor {
    LineReader reader;
    bool streaming = false;
    struct HeldKey {
        std::size_t key, keyLength, value, valueLength;
    };
    std::string arena;
    std::vector<HeldKey> held;
    std::size_t next = 0;

    bool valid = false;
    bool failed = false;
    std::string_view key, value;
};

void Advance(KeyCursor& cursor) {
    cursor.valid = false;
    if (cursor.streaming) {
        std::string_view text;
        while (NextLine(cursor.reader, text)) {
            const ParsedLine line = ParseLine(text);
            if (line.kind != LineKind::Key) continue;
            cursor.key = line.name;
            cursor.value = line.value;
            cursor.valid = true;
            return;
        }
        if (cursor.reader.failed) cursor.failed = true;
        return;
    }
    if (cursor.next >= cursor.held.size()) return;
    const KeyCursor::HeldKey& held = cursor.held[cursor.next++];
    cursor.key = std::string_view(cursor.arena).substr(held.key, held.keyLength);
    cursor.value = std::string_view(cursor.arena).substr(held.value, held.valueLength);
    cursor.valid = true;
}

void HoldSortedKeys(KeyCursor& cursor) {
    std::string_view text;
    while (NextLine(cursor.reader, text)) {
        const ParsedLine line = ParseLine(text);
        if (line.kind != LineKind::Key) continue;
        const std::size_t key = cursor.arena.size();
        cursor.arena.append(line.name);
        const std::size_t value = cursor.arena.size();
        cursor.arena.append(line.value);
        cursor.held.push_back({key, line.name.size(), value, line.value.size()});
    }
    if (cursor.reader.failed) cursor.failed = true;
    const std::string_view arena = cursor.arena;
    auto keyOf = [arena](const KeyCursor::HeldKey& k) { return arena.substr(k.key, k.keyLength); };
    std::stable_sort(cursor.held.begin(), cursor.held.end(),
                     [&](const KeyCursor::HeldKey& a, const KeyCursor::HeldKey& b) { return keyOf(a) < keyOf(b); });
    // Of equal keys the last one read wins, as when a file is loaded.
    std::vector<KeyCursor::HeldKey> last;
    last.reserve(cursor.held.size());
    for (std::size_t i = 0; i < cursor.held.size(); ++i)
        if (i + 1 == cursor.held.size() || keyOf(cursor.held[i]) != keyOf(cursor.held[i + 1]))
            last.push_back(cursor.held[i]);
    cursor.held.swap(last);
}

void OpenCursor(KeyCursor& cursor, ByteSource& old, const Occurrence& occurrence) {
    if (!OpenLines(cursor.reader, old, occurrence.start, occurrence.end)) {
        cursor.failed = true;
        return;
    }
    cursor.streaming = occurrence.sorted;
    if (!cursor.streaming) HoldSortedKeys(cursor);
    Advance(cursor);
}

}  // namespace

struct KeySink {
    WholeFileWriter& out;
    std::string_view section;
    KeyCursor* old = nullptr;
    bool headerWritten = false;
};

namespace {

void WriteKeyLine(KeySink& sink, std::string_view key, std::string_view value) {
    if (!sink.headerWritten) {
        PutSectionLine(sink.out, sink.section);
        sink.headerWritten = true;
    }
    PutKeyLine(sink.out, key, value);
}

void WriteRestOfOldKeys(KeySink& sink) {
    if (!sink.old) return;
    for (; sink.old->valid; Advance(*sink.old)) WriteKeyLine(sink, sink.old->key, sink.old->value);
    if (sink.old->failed) sink.out.ok = false;
}

void WriteKeptSection(WholeFileWriter& out, ByteSource& old, std::string_view name, const Occurrence& occurrence) {
    if (occurrence.keys == 0) return;  // a section without keys is never written
    KeyCursor cursor;
    OpenCursor(cursor, old, occurrence);
    KeySink sink{out, name, &cursor};
    WriteRestOfOldKeys(sink);
}

void WriteUpdatedSection(WholeFileWriter& out, ByteSource* old, const SectionUpdates& updates, std::size_t section,
                         const Occurrence* occurrence) {
    KeyCursor cursor;
    KeySink sink{out, updates.names[section]};
    if (old && occurrence && occurrence->keptKeys > 0) {
        OpenCursor(cursor, *old, *occurrence);
        sink.old = &cursor;
    }
    updates.write(updates.context, section, sink);
    WriteRestOfOldKeys(sink);
}

}  // namespace

bool OpenLines(LineReader& reader, ByteSource& in, std::uint64_t from, std::uint64_t limit) {
    reader.source = &in;
    if (!SeekBytes(in, from)) return false;
    // A reader of one section needs no larger block than the section.
    reader.blockSize = static_cast<std::size_t>(std::clamp<std::uint64_t>(limit - from, kSmallestBlock, kBlockSize));
    reader.block.reset(new char[reader.blockSize]);
    reader.begin = reader.end = 0;
    reader.blockOffset = from;
    reader.limit = limit;
    reader.firstLine = from == 0;
    reader.atEnd = reader.failed = reader.lineTooLong = reader.tooManyLines = false;
    reader.lines = 0;
    return true;
}

bool NextLine(LineReader& reader, std::string_view& line) {
    for (;;) {
        if (NextLineOffset(reader) >= reader.limit || reader.failed) return false;
        const char* start = reader.block.get() + reader.begin;
        const std::size_t unread = reader.end - reader.begin;
        const void* feed = unread > 0 ? std::memchr(start, '\n', unread) : nullptr;
        const std::size_t length = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - start) : unread;
        // A line longer than the format allows (a carriage return before the
        // line feed and the first line's byte-order mark not counted) stops
        // the reading, before the block grows for it.
        if (length > kMaxLineLength + kByteOrderMarkLength + 1) return Stop(reader, reader.lineTooLong);
        if (!feed && !reader.atEnd) {
            FillBlock(reader);
            continue;
        }
        if (!feed && unread == 0) return false;
        const std::string_view raw(start, length);
        line = LineText(raw, feed != nullptr, reader.firstLine);
        if (line.size() > kMaxLineLength) return Stop(reader, reader.lineTooLong);
        if (++reader.lines > reader.source->lineLimit) return Stop(reader, reader.tooManyLines);
        reader.begin += feed ? length + 1 : length;
        reader.firstLine = false;
        return true;
    }
}

void PutKey(KeySink& sink, std::string_view key, std::string_view value) {
    if (KeyCursor* old = sink.old; old && old->valid) {
        while (old->valid) {
            const int order = old->key.compare(key);
            if (order > 0) break;
            if (order < 0) WriteKeyLine(sink, old->key, old->value);
            Advance(*old);
            if (order == 0) break;
        }
    }
    WriteKeyLine(sink, key, value);
}

bool WriteIniStream(ByteSource* old, const SectionUpdates& updates, std::FILE* file) {
    SectionIndex index;
    if (old && !IndexSections(*old, updates, index)) return false;

    WholeFileWriter out;
    BeginWholeFile(out, file);
    auto kept = index.begin();
    std::size_t updated = 0;
    while (kept != index.end() || updated < updates.names.size()) {
        if (updated < updates.names.size() && (kept == index.end() || updates.names[updated] <= kept->first)) {
            const bool inOld = kept != index.end() && kept->first == updates.names[updated];
            WriteUpdatedSection(out, old, updates, updated, inOld ? &kept->second : nullptr);
            if (inOld) ++kept;
            ++updated;
        } else {
            WriteKeptSection(out, *old, kept->first, kept->second);
            ++kept;
        }
    }
    return FinishWholeFile(out);
}

bool SaveIniStream(const std::string& path, bool (*write)(ByteSource* old, std::FILE* out),
                   std::uint64_t lineLimit) {
    const OpenFile file(std::fopen(path.c_str(), "rb"));
    // A file that is there but cannot be read is never overwritten.
    if (!file && host::PathExists(path)) return false;
    ByteSource old{.file = file.get(), .lineLimit = lineLimit};
    return SaveFileSafely(path, [&](std::FILE* out) { return write(file ? &old : nullptr, out); });
}

}  // namespace ini
