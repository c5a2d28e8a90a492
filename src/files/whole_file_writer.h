// Writing a file's text through a buffer into an open stream: the text goes
// out in chunks of 64 KiB, and any failed write is remembered. Without a
// stream the whole text stays in the buffer.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

struct WholeFileWriter {
    std::FILE* file = nullptr;
    std::string buffer;
    bool ok = true;
    bool inMemory = false;
};

// Starts writing into `file`, which stays open.
void BeginWholeFile(WholeFileWriter& out, std::FILE* file);

// Starts keeping the whole text in `out.buffer`.
void BeginTextInMemory(WholeFileWriter& out);

// Appends the texts; the buffer goes to the file in chunks of 64 KiB.
template <class... Texts>
void PutText(WholeFileWriter& out, const Texts&... texts) {
    constexpr std::size_t kWriteChunk = 1 << 16;
    (out.buffer.append(std::string_view(texts)), ...);
    if (!out.inMemory && out.buffer.size() >= kWriteChunk) {
        if (!out.file || std::fwrite(out.buffer.data(), 1, out.buffer.size(), out.file) != out.buffer.size())
            out.ok = false;
        out.buffer.clear();
    }
}

// Writes what is left in the buffer; true when every write succeeded. Text
// kept in memory stays in the buffer.
bool FinishWholeFile(WholeFileWriter& out);
