// The C run time's file functions, on the host's files in the simulated game's
// directory. The library's FILE is a small record of its own; the host's
// stream stands behind it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "asi_process.h"

namespace asi {

namespace {

constexpr std::uint32_t kFileRecordSize = 32;
constexpr std::uint32_t kChunk = 1 << 16;

std::uint32_t Arg(Process& p, int i) { return p.machine.Arg(i); }

std::FILE* HostFile(Process& p, std::uint32_t file) {
    auto found = p.files.find(file);
    if (found == p.files.end()) throw AsiFault("a file call on " + HexAddress(file) + ", which is no open file");
    return found->second;
}

std::uint32_t Open(Process& p) {
    const std::string name = p.machine.ReadText(Arg(p, 0));
    const std::string mode = p.machine.ReadText(Arg(p, 1));
    std::FILE* host = std::fopen(GameFilePath(p, name).c_str(), mode.c_str());
    if (!host) {
        p.SetErrno(errno);
        return 0;
    }
    const std::uint32_t file = p.machine.Allocate(kFileRecordSize);
    p.files[file] = host;
    return file;
}

std::uint32_t Read(Process& p) {
    const std::uint32_t size = Arg(p, 1), count = Arg(p, 2);
    std::FILE* host = HostFile(p, Arg(p, 3));
    std::vector<std::uint8_t> chunk(kChunk);
    std::uint64_t total = std::uint64_t{size} * count, done = 0;
    while (done < total) {
        const std::size_t got = std::fread(chunk.data(), 1, std::min<std::uint64_t>(kChunk, total - done), host);
        p.machine.Write(Arg(p, 0) + static_cast<std::uint32_t>(done), chunk.data(), static_cast<std::uint32_t>(got));
        done += got;
        if (got == 0) break;
    }
    return size ? static_cast<std::uint32_t>(done / size) : 0;
}

std::uint32_t Write(Process& p) {
    const std::uint32_t size = Arg(p, 1), count = Arg(p, 2);
    std::vector<std::uint8_t> bytes(std::uint64_t{size} * count);
    p.machine.Read(Arg(p, 0), bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    const std::size_t put = std::fwrite(bytes.data(), 1, bytes.size(), HostFile(p, Arg(p, 3)));
    return size ? static_cast<std::uint32_t>(put / size) : 0;
}

std::uint32_t Close(Process& p) {
    const std::uint32_t file = Arg(p, 0);
    std::FILE* host = HostFile(p, file);
    std::erase_if(p.handleFiles, [host](const auto& entry) { return entry.second == host; });
    const int result = std::fclose(host);
    p.files.erase(file);
    p.machine.Free(file);
    return static_cast<std::uint32_t>(result);
}

constexpr std::uint32_t kInvalid = 0xFFFFFFFF;
constexpr std::uint32_t kNormalAttributes = 0x80;

// A file made by CreateFileA (always a new one here): its handle, its C run
// time descriptor and its FILE all stand for the same host stream.
std::uint32_t CreateNew(Process& p) {
    const std::string path = GameFilePath(p, p.machine.ReadText(Arg(p, 0)));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return kInvalid;
    std::FILE* host = ::fdopen(fd, "wb");
    const std::uint32_t handle = p.NewHandle();
    p.handleFiles[handle] = host;
    return handle;
}

std::uint32_t FileOfDescriptor(Process& p) {
    auto found = p.handleFiles.find(Arg(p, 0));
    if (found == p.handleFiles.end()) return 0;
    const std::uint32_t file = p.machine.Allocate(kFileRecordSize);
    p.machine.Set32(file, Arg(p, 0));
    p.files[file] = found->second;
    return file;
}

// GetFileAttributesExA's standard record: attributes, three file times
// (creation, last access, last write) and the size's high and low halves.
std::uint32_t FileAttributeData(Process& p) {
    struct stat status {};
    if (::stat(GameFilePath(p, p.machine.ReadText(Arg(p, 0))).c_str(), &status) != 0) return 0;
    // File times count 100 ns from 1601; the host's count from 1970.
    constexpr std::uint64_t kUnixEpoch = 116444736000000000ull;
    const std::uint64_t written = kUnixEpoch + static_cast<std::uint64_t>(status.st_mtim.tv_sec) * 10000000ull +
                                  static_cast<std::uint64_t>(status.st_mtim.tv_nsec) / 100;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    std::uint32_t record[9] = {S_ISDIR(status.st_mode) ? 0x10u : kNormalAttributes};
    for (int time = 0; time < 3; ++time) {
        record[1 + 2 * time] = static_cast<std::uint32_t>(written);
        record[2 + 2 * time] = static_cast<std::uint32_t>(written >> 32);
    }
    record[7] = static_cast<std::uint32_t>(size >> 32);
    record[8] = static_cast<std::uint32_t>(size);
    p.machine.Write(Arg(p, 2), record, sizeof record);
    return 1;
}

const ImportModel kFiles[] = {
    {"CreateFileA", 28, CreateNew},
    {"fseek", 0, [](Process& p) {
         return static_cast<std::uint32_t>(
             std::fseek(HostFile(p, Arg(p, 0)), static_cast<std::int32_t>(Arg(p, 1)), static_cast<int>(Arg(p, 2))));
     }},
    {"rewind", 0, [](Process& p) { std::rewind(HostFile(p, Arg(p, 0))); return 0u; }},
    {"ftell", 0, [](Process& p) { return static_cast<std::uint32_t>(std::ftell(HostFile(p, Arg(p, 0)))); }},
    {"_open_osfhandle", 0, [](Process& p) { return Arg(p, 0); }},
    {"_fdopen", 0, FileOfDescriptor},
    {"_fileno", 0, [](Process& p) { HostFile(p, Arg(p, 0)); return p.machine.Get32(Arg(p, 0)); }},
    {"_get_osfhandle", 0, [](Process& p) { return Arg(p, 0); }},
    {"FlushFileBuffers", 4, [](Process& p) {
         auto found = p.handleFiles.find(Arg(p, 0));
         return found != p.handleFiles.end() && std::fflush(found->second) == 0 ? 1u : 0u;
     }},
    {"GetFileAttributesA", 4, [](Process& p) {
         std::error_code error;
         return std::filesystem::exists(GameFilePath(p, p.machine.ReadText(Arg(p, 0))), error) ? kNormalAttributes
                                                                                                 : kInvalid;
     }},
    {"SetFileAttributesA", 8, [](Process&) { return 1u; }},
    {"GetFileAttributesExA", 12, FileAttributeData},
    {"DeleteFileA", 4, [](Process& p) {
         return std::remove(GameFilePath(p, p.machine.ReadText(Arg(p, 0))).c_str()) == 0 ? 1u : 0u;
     }},
    {"fopen", 0, Open},
    {"fread", 0, Read},
    {"fwrite", 0, Write},
    {"fclose", 0, Close},
    {"ferror", 0, [](Process& p) { return static_cast<std::uint32_t>(std::ferror(HostFile(p, Arg(p, 0)))); }},
    {"fflush", 0, [](Process& p) { return static_cast<std::uint32_t>(std::fflush(HostFile(p, Arg(p, 0)))); }},
    {"remove", 0, [](Process& p) {
         const int result = std::remove(GameFilePath(p, p.machine.ReadText(Arg(p, 0))).c_str());
         if (result) p.SetErrno(errno);
         return static_cast<std::uint32_t>(result);
     }},
};

const ImportTableRegistration kFilesTable(kFiles, sizeof kFiles / sizeof kFiles[0]);

}  // namespace

}  // namespace asi
