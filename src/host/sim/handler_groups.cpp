/*
 * Gathers each registered handler group into one list, which HandlerGroups returns.
 */
#include "host/sim/handler_groups.h"

namespace sim {

namespace {

std::vector<HandlerGroup>& Registry() {
    // Built on first use, so other files' static registrations never find it unconstructed.
    static std::vector<HandlerGroup> groups;
    return groups;
}

}  // namespace

HandlerGroupRegistration::HandlerGroupRegistration(HandlerGroup group) { Registry().push_back(group); }

const std::vector<HandlerGroup>& HandlerGroups() { return Registry(); }

}  // namespace sim
