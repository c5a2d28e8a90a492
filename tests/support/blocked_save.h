// Makes every save of one file fail: each temporary name a save may take is
// taken by a directory, so the file can be neither written nor replaced.
#pragma once
#include <filesystem>
#include <string>

#include "files/ini_file.h"
#include "host/sim/game.h"

inline void BlockSavesOf(const sim::Game& game, const std::string& name) {
    for (int n = 0; n < IniFile::kTemporaryNames; ++n)
        std::filesystem::create_directory(IniFile::TemporaryName(game.DataDirectory() + name, n));
}
