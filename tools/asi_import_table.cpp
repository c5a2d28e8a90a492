/*
 * Holds the registry that maps import names to their models; each table registers itself through
 * ImportTableRegistration at static initialisation. ServesImport answers lookups from this
 * registry.
 */
#include <map>

#include "asi_process.h"

namespace asi {

namespace {

std::map<std::string, const ImportModel*>& Models() {
    // A function-local static is built on first use, so tables in other files can register from
    // their own static objects whatever the initialisation order.
    static std::map<std::string, const ImportModel*> models;
    return models;
}

}  // namespace

ImportTableRegistration::ImportTableRegistration(const ImportModel* models, std::size_t count) {
    // A later registration of the same name replaces the earlier one. The stored pointers point
    // into the caller's array, so that array must live as long as the registry.
    for (std::size_t i = 0; i < count; ++i) Models()[models[i].name] = &models[i];
}

const ImportModel* FindImportModel(const std::string& name) {
    auto found = Models().find(name);
    return found == Models().end() ? nullptr : found->second;
}

bool ServesImport(const std::string& name) {
    // _initterm is code of the emulation's own.
    return FindImportModel(name) || IsImportedDataName(name) || name == "_initterm";
}

void Process::SetErrno(int value) {
    // The 4-byte errno cell is allocated on the first set and reused afterwards.
    if (!errnoCell) errnoCell = machine.Allocate(4);
    machine.Set32(errnoCell, static_cast<std::uint32_t>(value));
}

}  // namespace asi
