#include "files/safe_save.h"

#include "host/files.h"

std::string SaveTemporaryName(const std::string& target, int n) { return target + ".tmp" + std::to_string(n); }

bool SaveFileSafely(const std::string& path, const std::function<bool(std::FILE*)>& write) {
    const std::string target = host::FollowLinks(path);
    // A target that may not be written is never replaced, and nothing of
    // the save is written beside it.
    if (!host::MayReplaceFile(target)) return false;
    std::string temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < kSaveTemporaryNames && !file; ++attempt) {
        temporary = SaveTemporaryName(target, attempt);
        file = host::CreateNewFile(temporary);
    }
    if (!file) return false;

    bool ok = write(file);
    if (!host::FlushToDisk(file)) ok = false;
    if (std::fclose(file) != 0) ok = false;
    if (ok) {
        host::CopyPermissions(target, temporary);
        if (host::MoveFileOver(temporary, target)) return true;
    }
    host::RemoveFile(temporary);
    return false;
}
