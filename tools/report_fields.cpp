/*
 * Keeps one list per callback type and fills it from the registration objects' constructors, which
 * run during static initialization; the accessors return those lists in the order the
 * registrations ran.
 */
#include "report_fields.h"

namespace {

template <typename Fields>
std::vector<Fields>& Registry() {
    // Built on first call, so a registration in another file that runs first still finds the
    // vector already constructed.
    static std::vector<Fields> registry;
    return registry;
}

}  // namespace

EntityFieldsRegistration::EntityFieldsRegistration(EntityFields fields) { Registry<EntityFields>().push_back(fields); }
WorldFieldsRegistration::WorldFieldsRegistration(WorldFields fields) { Registry<WorldFields>().push_back(fields); }
StateFieldsRegistration::StateFieldsRegistration(StateFields fields) { Registry<StateFields>().push_back(fields); }

const std::vector<EntityFields>& RegisteredEntityFields() { return Registry<EntityFields>(); }
const std::vector<WorldFields>& RegisteredWorldFields() { return Registry<WorldFields>(); }
const std::vector<StateFields>& RegisteredStateFields() { return Registry<StateFields>(); }
