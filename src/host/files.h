// The file operations a safe save needs beyond reading and writing a stream:
// a fresh file that cannot collide with anything already there, data made
// durable before the file replaces another, permissions kept, links followed.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "host/game_addr.h"

namespace host {

// Opens a file for reading ("rb"); null when it cannot be opened or is a
// directory.
ORVEX_HOST_API std::FILE* OpenForReading(const std::string& path);

// Moves the read position to a byte offset, which may lie beyond 4 GiB;
// false when the stream cannot seek there.
ORVEX_HOST_API bool SeekFile(std::FILE* file, std::uint64_t offset);

// Creates and opens a new file for writing ("wb") that did not exist before:
// nothing already there, file, link or directory, is opened or replaced.
// Null when it cannot be created.
ORVEX_HOST_API std::FILE* CreateNewFile(const std::string& path);

// Writes what the stream holds through to the disk.
ORVEX_HOST_API bool FlushToDisk(std::FILE* file);

// Gives `file` the permissions of `model` when `model` exists.
ORVEX_HOST_API void CopyPermissions(const std::string& model, const std::string& file);

// Whether a save may replace the file at the path: false when a file is
// there that is marked read-only or may not be written; true when nothing is.
ORVEX_HOST_API bool MayReplaceFile(const std::string& path);

// Moves `from` over `to` in one step, replacing `to`.
ORVEX_HOST_API bool MoveFileOver(const std::string& from, const std::string& to);

// Removes a file; false when it was not there or could not be removed.
ORVEX_HOST_API bool RemoveFile(const std::string& path);

// The path with every symbolic link in its last part followed (the path
// itself when it is no link).
ORVEX_HOST_API std::string FollowLinks(const std::string& path);

// What tells one state of a file from another without reading it: whether it
// is there, its size and the time it was last written (in the host's units).
struct FileStamp {
    bool exists = false;
    std::uint64_t size = 0;
    std::int64_t written = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at the path (a link followed); a default stamp when
// nothing is there. Reads nothing of the file and allocates nothing.
ORVEX_HOST_API FileStamp StampOfFile(const std::string& path);

// Whether anything (file, directory, link) stands at the path.
ORVEX_HOST_API bool PathExists(const std::string& path);

}  // namespace host
