#include "catalogues/weapon_names.h"

#include <charconv>
#include <iterator>

#include "catalogues/catalogue_lookup.h"

namespace {

// Types 49 to 57 have no name: the table holds nullptr there.
constexpr const char* kWeaponTypeNames[] = {
#include "catalogues/weapon_type_names.inc"
};
static_assert(std::size(kWeaponTypeNames) == 59);

constexpr const char* kWeaponStateNames[] = {
#include "catalogues/weapon_state_names.inc"
};
static_assert(std::size(kWeaponStateNames) == 5);

constexpr const char* kUnknownWeaponType = "UNKNOWN";

// Room for any 32-bit value with its sign and the terminating NUL.
char unnamedStateText[12];

}  // namespace

const char* WeaponTypeName(std::int32_t weaponType) {
    return EntryOrFallback(kWeaponTypeNames, kUnknownWeaponType, weaponType);
}

const char* WeaponStateName(std::int32_t state) {
    if (state >= 0 && state < static_cast<std::int32_t>(std::size(kWeaponStateNames))) {
        return kWeaponStateNames[state];
    }
    const auto result = std::to_chars(unnamedStateText, unnamedStateText + sizeof unnamedStateText - 1, state);
    *result.ptr = '\0';
    return unnamedStateText;
}
