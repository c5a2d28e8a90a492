// Groups of script-command and routine handlers. Each handlers file registers
// its group once; every new game installs all groups.
#pragma once
#include <vector>

namespace sim {

class Game;
using HandlerGroup = void (*)(Game&);

struct HandlerGroupRegistration {
    explicit HandlerGroupRegistration(HandlerGroup group);
};

const std::vector<HandlerGroup>& HandlerGroups();

}  // namespace sim
