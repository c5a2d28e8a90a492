#include "core/whole_file_writer.h"

#include <filesystem>

namespace {

constexpr const char* kTemporarySuffix = ".tmp";
constexpr std::size_t kBufferReserve = (1 << 16) + 256;

}  // namespace

bool BeginWholeFile(WholeFileWriter& out, const std::string& targetPath) {
    out.target = targetPath;
    out.temporary = targetPath + kTemporarySuffix;
    out.file = std::fopen(out.temporary.c_str(), "wb");
    out.buffer.clear();
    out.buffer.reserve(kBufferReserve);
    out.ok = out.file != nullptr;
    return out.ok;
}

bool FinishWholeFile(WholeFileWriter& out) {
    if (!out.file) return false;
    bool ok = out.ok;
    if (!out.buffer.empty() && std::fwrite(out.buffer.data(), 1, out.buffer.size(), out.file) != out.buffer.size())
        ok = false;
    out.buffer.clear();
    if (std::fflush(out.file) != 0) ok = false;
    if (std::fclose(out.file) != 0) ok = false;
    out.file = nullptr;

    std::error_code error;
    if (ok) {
        std::filesystem::rename(out.temporary, out.target, error);
        if (!error) return true;
    }
    std::filesystem::remove(out.temporary, error);
    return false;
}
