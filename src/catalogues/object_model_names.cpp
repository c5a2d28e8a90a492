#include "catalogues/object_models.h"

#include <cstddef>

#include "catalogues/catalogue_lookup.h"

namespace {

// In the catalogue's own order, shared with the model numbers; not the order
// of a plain character comparison, so it must never be re-sorted. Neighbours
// share most of their start, so each name is stored as its difference from
// the one before (see GenerateCatalogueTable.cmake): a byte of 0x80 plus the
// count of characters taken from the previous name, then the rest of it. The
// names are unpacked once, into memory that takes no room in the library.
constexpr char kPackedNames[] =
#include "catalogues/object_model_names.inc"
    ;

constexpr bool StartsName(char c) { return static_cast<unsigned char>(c) >= 0x80; }
constexpr std::size_t SharedCount(char c) { return static_cast<unsigned char>(c) - 0x80u; }

struct PackedSize {
    std::size_t names = 0;
    std::size_t characters = 0;  // with a closing NUL per name
};

constexpr PackedSize Measure() {
    PackedSize size;
    std::size_t at = 0;
    while (kPackedNames[at] != '\0') {
        std::size_t length = SharedCount(kPackedNames[at++]);
        while (kPackedNames[at] != '\0' && !StartsName(kPackedNames[at])) {
            ++length;
            ++at;
        }
        ++size.names;
        size.characters += length + 1;
    }
    return size;
}

constexpr PackedSize kSize = Measure();
static_assert(kSize.names == 14535);

// The unpacked names, one after the other, and where each one starts.
char g_nameText[kSize.characters];
const char* g_names[kSize.names];
bool g_unpacked = false;

void Unpack() {
    const char* packed = kPackedNames;
    char* out = g_nameText;
    const char* previous = g_nameText;
    for (const char*& name : g_names) {
        const std::size_t shared = SharedCount(*packed++);
        name = out;
        for (std::size_t i = 0; i < shared; ++i) *out++ = previous[i];
        while (*packed != '\0' && !StartsName(*packed)) *out++ = *packed++;
        *out++ = '\0';
        previous = name;
    }
    g_unpacked = true;
}

// Unpacked while the library loads, so that no frame pays for it.
const bool g_unpackedAtLoad = (Unpack(), true);

// Not an entry: the list spells it "Admiral".
constexpr const char* kFallback = "ADMIRAL";

}  // namespace

const char* ObjectModelName(std::int32_t position) {
    // A name asked for before this file's own start-up code ran.
    if (!g_unpacked) Unpack();
    return EntryWithCopies<-8, 14542>(g_names, kFallback, position);
}
