/*
 * Reads a tab-separated file under ORVEX_DATA_DIR into rows of cells for the simulated game's
 * tables.
 */
#include "host/sim/data_tables.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sim {

std::vector<std::vector<std::string>> ReadDataTable(const std::string& file) {
    const std::string path = std::string(ORVEX_DATA_DIR) + "/" + file;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("the simulated game cannot read " + path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);  // column names
    while (std::getline(in, line)) {
        // Drops the carriage return of a CRLF line ending, so the last cell does not carry it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, '\t')) cells.push_back(cell);
        rows.push_back(std::move(cells));
    }
    return rows;
}

}  // namespace sim
