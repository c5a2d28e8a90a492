// Writing a whole file safely: the text goes into a temporary file beside the
// target, which replaces the target only when every write succeeded, so a
// failed write leaves the old file as it was.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

struct WholeFileWriter {
    std::string target;
    std::string temporary;
    std::FILE* file = nullptr;
    std::string buffer;
    bool ok = true;
};

// Opens the temporary file for a target path; false when it cannot be made.
bool BeginWholeFile(WholeFileWriter& out, const std::string& targetPath);

// Appends the texts; the buffer goes to the file in chunks of 64 KiB.
template <class... Texts>
void PutText(WholeFileWriter& out, const Texts&... texts) {
    constexpr std::size_t kWriteChunk = 1 << 16;
    (out.buffer.append(std::string_view(texts)), ...);
    if (out.buffer.size() >= kWriteChunk) {
        if (std::fwrite(out.buffer.data(), 1, out.buffer.size(), out.file) != out.buffer.size()) out.ok = false;
        out.buffer.clear();
    }
}

// Writes what is left, closes, and moves the file over the target; on any
// failure the temporary file goes and the target stays. True on success.
bool FinishWholeFile(WholeFileWriter& out);
