// Saving a file so that a failed save never costs the old one: the text goes
// into a fresh temporary file beside the target (created anew, so nothing
// already there, file, link or directory, is written through), is flushed to
// the disk, takes the old file's permissions and then replaces the target in
// one step. A target that is a link is saved where the link points.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

// A save takes the first of these temporary names that nothing has taken yet.
constexpr int kSaveTemporaryNames = 100;
std::string SaveTemporaryName(const std::string& target, int n);

// Saves the file at `path` (a full path) with the text `write` puts into the
// open temporary file; `write` answers whether all of it was written. True
// when the target now holds it; on false the target is as it was.
bool SaveFileSafely(const std::string& path, const std::function<bool(std::FILE*)>& write);
