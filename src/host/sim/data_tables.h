// The game's data files (data/game/) that the simulated game reads its own tables from.
#pragma once
#include <string>
#include <vector>

namespace sim {

// The rows of a tab-separated file of data/game/, without its line of column
// names; each row as its cells. Throws when the file cannot be read.
std::vector<std::vector<std::string>> ReadDataTable(const std::string& file);

}  // namespace sim
