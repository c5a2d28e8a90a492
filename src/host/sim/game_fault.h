// A fault of the simulated game: an access to unmapped memory, a routine or a
// script command the simulation does not know. It fails loudly.
#pragma once
#include <stdexcept>
#include <string>

namespace sim {

class GameFault : public std::runtime_error {
public:
    explicit GameFault(const std::string& what) : std::runtime_error(what) {}
};

std::string Hex(unsigned value, int digits = 8);

}  // namespace sim
