// The C run time's and Windows' file functions, on the host's files in the
// simulated game's directory. The library's FILE is a small record of its
// own, holding its descriptor; the host's stream stands behind it. Files keep
// Windows' attributes: a read-only file cannot be opened for writing,
// replaced or deleted. A file is read-only when the library marked it so or
// when the host keeps it from being written (the rule the Linux build's
// saves follow). A symbolic link whose file is there reads as that file; one
// that leads nowhere reads as the link it is.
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

constexpr std::uint32_t kInvalid = 0xFFFFFFFF;
constexpr std::uint32_t kReadOnly = 0x01;
constexpr std::uint32_t kDirectory = 0x10;
constexpr std::uint32_t kNormalAttributes = 0x80;
constexpr std::uint32_t kReparsePoint = 0x400;
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr std::uint32_t kErrorFileNotFound = 2;
constexpr std::uint32_t kErrorAccessDenied = 5;

std::string PathArg(Process& p, int i) { return GameFilePath(p, p.machine.ReadText(Arg(p, i))); }

// Whether anything stands at the path, a link that leads nowhere included.
bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// The attributes the library gave a file; a file it never marked has none.
std::uint32_t MarksOf(Process& p, const std::string& path) {
    auto found = p.fileAttributes.find(path);
    return found == p.fileAttributes.end() ? 0 : found->second;
}

// A file the host keeps from being written: no write permission for anyone,
// or none for this user. The Linux build refuses to replace such a file.
bool HostReadOnly(const struct stat& status, const std::string& path) {
    return !S_ISDIR(status.st_mode) && ((status.st_mode & kAnyWrite) == 0 || ::access(path.c_str(), W_OK) != 0);
}

// The file's attributes as Windows reports them; false when nothing is there.
bool AttributesOf(Process& p, const std::string& path, std::uint32_t& attributes) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (!Exists(path)) return false;
        attributes = kReparsePoint | MarksOf(p, path);
        return true;
    }
    attributes = MarksOf(p, path);
    if (S_ISDIR(status.st_mode)) attributes |= kDirectory;
    else if (HostReadOnly(status, path)) attributes |= kReadOnly;
    if (!attributes) attributes = kNormalAttributes;
    return true;
}

bool ReadOnly(Process& p, const std::string& path) {
    std::uint32_t attributes = 0;
    return AttributesOf(p, path, attributes) && (attributes & kReadOnly) != 0;
}

// A new FILE record for a host stream, with a descriptor of its own.
std::uint32_t NewFileRecord(Process& p, std::FILE* host, std::uint32_t descriptor) {
    const std::uint32_t file = p.machine.Allocate(kFileRecordSize);
    p.machine.Set32(file, descriptor);
    p.files[file] = host;
    p.handleFiles[descriptor] = host;
    return file;
}

std::uint32_t Open(Process& p) {
    const std::string path = PathArg(p, 0);
    const std::string mode = p.machine.ReadText(Arg(p, 1));
    if (mode.find_first_of("wa+") != std::string::npos && ReadOnly(p, path)) {
        p.SetErrno(EACCES);
        return 0;
    }
    std::FILE* host = std::fopen(path.c_str(), mode.c_str());
    if (!host) {
        p.SetErrno(errno);
        return 0;
    }
    return NewFileRecord(p, host, p.NewHandle());
}

std::FILE* DescriptorFile(Process& p, std::uint32_t descriptor) {
    auto found = p.handleFiles.find(descriptor);
    return found == p.handleFiles.end() ? nullptr : found->second;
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
    std::FILE* host = DescriptorFile(p, Arg(p, 0));
    return host ? NewFileRecord(p, host, Arg(p, 0)) : 0;
}

// A position as the C run time keeps it: 64 bits.
std::uint32_t GetPosition(Process& p) {
    const long at = std::ftell(HostFile(p, Arg(p, 0)));
    if (at < 0) {
        p.SetErrno(errno);
        return kInvalid;
    }
    const std::uint64_t position = static_cast<std::uint64_t>(at);
    p.machine.Write(Arg(p, 1), &position, 8);
    return 0;
}

std::uint32_t SetPosition(Process& p) {
    std::uint64_t position = 0;
    p.machine.Read(Arg(p, 1), &position, 8);
    return std::fseek(HostFile(p, Arg(p, 0)), static_cast<long>(position), SEEK_SET) == 0 ? 0 : kInvalid;
}

std::uint32_t FileAttributes(Process& p) {
    std::uint32_t attributes = 0;
    if (AttributesOf(p, PathArg(p, 0), attributes)) return attributes;
    p.lastError = kErrorFileNotFound;
    return kInvalid;
}

// Taking the read-only mark off a file the host keeps from being written
// gives its owner write permission; false where the host refuses that.
bool LetOwnerWrite(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !HostReadOnly(status, path)) return true;
    return ::chmod(path.c_str(), (status.st_mode & 07777) | S_IWUSR) == 0 && ::stat(path.c_str(), &status) == 0 &&
           !HostReadOnly(status, path);
}

std::uint32_t SetFileAttributes(Process& p) {
    const std::string path = PathArg(p, 0);
    if (!Exists(path)) {
        p.lastError = kErrorFileNotFound;
        return 0;
    }
    const std::uint32_t attributes = Arg(p, 1) & ~kNormalAttributes;
    if (!(attributes & kReadOnly) && !LetOwnerWrite(path)) {
        p.lastError = kErrorAccessDenied;
        return 0;
    }
    if (attributes) p.fileAttributes[path] = attributes;
    else p.fileAttributes.erase(path);
    return 1;
}

std::uint32_t DeleteFile(Process& p) {
    const std::string path = PathArg(p, 0);
    if (ReadOnly(p, path)) {
        p.lastError = kErrorAccessDenied;
        return 0;
    }
    if (std::remove(path.c_str()) != 0) {
        p.lastError = kErrorFileNotFound;
        return 0;
    }
    p.fileAttributes.erase(path);
    return 1;
}

// MoveFileExA(from, to, flags): the file takes its attributes along; a
// read-only file in the way is not replaced. A file it replaces passes on
// its host permissions, as a save of the Linux build keeps them, while a
// file the host kept from being written stays so.
std::uint32_t MoveFile(Process& p) {
    const std::string from = PathArg(p, 0), to = PathArg(p, 1);
    if (ReadOnly(p, to)) {
        p.lastError = kErrorAccessDenied;
        return 0;
    }
    struct stat replaced {}, moved {};
    const bool replacing = ::lstat(to.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode);
    const bool movedReadOnly = ::stat(from.c_str(), &moved) == 0 && HostReadOnly(moved, from);
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        p.lastError = kErrorFileNotFound;
        return 0;
    }
    if (replacing) ::chmod(to.c_str(), replaced.st_mode & (movedReadOnly ? 07777 & ~kAnyWrite : 07777));
    const std::uint32_t attributes = MarksOf(p, from);
    p.fileAttributes.erase(from);
    if (attributes) p.fileAttributes[to] = attributes;
    else p.fileAttributes.erase(to);
    return 1;
}

std::uint32_t RemoveFile(Process& p) {
    const std::string path = PathArg(p, 0);
    if (ReadOnly(p, path)) {
        p.SetErrno(EACCES);
        return kInvalid;
    }
    const int result = std::remove(path.c_str());
    if (result) p.SetErrno(errno);
    else p.fileAttributes.erase(path);
    return static_cast<std::uint32_t>(result);
}

// GetFileAttributesExA's standard record: attributes, three file times
// (creation, last access, last write) and the size's high and low halves.
std::uint32_t FileAttributeData(Process& p) {
    const std::string path = PathArg(p, 0);
    struct stat status {};
    std::uint32_t attributes = 0;
    if (!AttributesOf(p, path, attributes)) {
        p.lastError = kErrorFileNotFound;
        return 0;
    }
    // A link that leads nowhere: the link's own record, without a size.
    if (::stat(path.c_str(), &status) != 0) {
        ::lstat(path.c_str(), &status);
        status.st_size = 0;
    }
    // File times count 100 ns from 1601; the host's count from 1970.
    constexpr std::uint64_t kUnixEpoch = 116444736000000000ull;
    const std::uint64_t written = kUnixEpoch + static_cast<std::uint64_t>(status.st_mtim.tv_sec) * 10000000ull +
                                  static_cast<std::uint64_t>(status.st_mtim.tv_nsec) / 100;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    std::uint32_t record[9] = {attributes};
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
    {"GetFileAttributesA", 4, FileAttributes},
    {"MoveFileExA", 12, MoveFile},
    {"SetFileAttributesA", 8, SetFileAttributes},
    {"DeleteFileA", 4, DeleteFile},
    {"GetFileAttributesExA", 12, FileAttributeData},
    {"fopen", 0, Open},
    {"fread", 0, Read},
    {"fwrite", 0, Write},
    {"fclose", 0, Close},
    {"ferror", 0, [](Process& p) { return static_cast<std::uint32_t>(std::ferror(HostFile(p, Arg(p, 0)))); }},
    {"fflush", 0, [](Process& p) { return static_cast<std::uint32_t>(std::fflush(HostFile(p, Arg(p, 0)))); }},
    {"remove", 0, RemoveFile},
    {"clearerr", 0, [](Process& p) { std::clearerr(HostFile(p, Arg(p, 0))); return 0u; }},
    {"fgetpos", 0, GetPosition},
    {"fsetpos", 0, SetPosition},
    {"_close", 0, [](Process& p) {
         std::FILE* host = DescriptorFile(p, Arg(p, 0));
         if (!host) {
             p.SetErrno(EBADF);
             return kInvalid;
         }
         std::erase_if(p.handleFiles, [host](const auto& entry) { return entry.second == host; });
         std::erase_if(p.files, [host](const auto& entry) { return entry.second == host; });
         return std::fclose(host) == 0 ? 0u : kInvalid;
     }},
    {"_read", 0, [](Process& p) {
         std::FILE* host = DescriptorFile(p, Arg(p, 0));
         if (!host) {
             p.SetErrno(EBADF);
             return kInvalid;
         }
         std::vector<std::uint8_t> bytes(Arg(p, 2));
         const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), host);
         p.machine.Write(Arg(p, 1), bytes.data(), static_cast<std::uint32_t>(got));
         return static_cast<std::uint32_t>(got);
     }},
    {"_filelengthi64", 0, [](Process& p) {
         std::FILE* host = DescriptorFile(p, Arg(p, 0));
         struct stat status {};
         if (!host || std::fflush(host) != 0 || ::fstat(::fileno(host), &status) != 0) {
             p.SetErrno(EBADF);
             p.machine.Set(Reg::Edx, kInvalid);
             return kInvalid;
         }
         const auto length = static_cast<std::uint64_t>(status.st_size);
         p.machine.Set(Reg::Edx, static_cast<std::uint32_t>(length >> 32));
         return static_cast<std::uint32_t>(length);
     }},
};

const ImportTableRegistration kFilesTable(kFiles, sizeof kFiles / sizeof kFiles[0]);

}  // namespace

}  // namespace asi
