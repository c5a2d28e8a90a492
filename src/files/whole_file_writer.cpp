/*
 * BeginWholeFile or BeginTextInMemory sets the writer's mode, PutText appends text and sends out
 * each full chunk, and FinishWholeFile writes what is left.
 */
#include "files/whole_file_writer.h"

namespace {

constexpr std::size_t kBufferReserve = (1 << 16) + 256;

}  // namespace

void BeginWholeFile(WholeFileWriter& out, std::FILE* file) {
    out.file = file;
    out.buffer.clear();
    out.buffer.reserve(kBufferReserve);
    // A null stream marks the writer as failed from the start.
    out.ok = file != nullptr;
    out.inMemory = false;
}

void BeginTextInMemory(WholeFileWriter& out) {
    out.file = nullptr;
    out.buffer.clear();
    out.ok = true;
    out.inMemory = true;
}

bool FinishWholeFile(WholeFileWriter& out) {
    if (out.inMemory) return out.ok;
    if (!out.buffer.empty() && (!out.file || std::fwrite(out.buffer.data(), 1, out.buffer.size(), out.file) != out.buffer.size()))
        out.ok = false;
    out.buffer.clear();
    return out.ok;
}
