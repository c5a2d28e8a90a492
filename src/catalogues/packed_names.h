// Long name lists stored packed: each name as its difference from the one
// before (see GenerateCatalogueTable.cmake), a byte of 0x80 plus the count of
// characters taken from the previous name, then the rest of it, the list
// closed by a NUL. A list is unpacked once into memory that takes no room in
// the library.
#pragma once
#include <cstddef>

constexpr bool StartsPackedName(char c) { return static_cast<unsigned char>(c) >= 0x80; }
constexpr std::size_t PackedSharedCount(char c) { return static_cast<unsigned char>(c) - 0x80u; }

struct PackedNamesSize {
    std::size_t names = 0;
    std::size_t characters = 0;  // with a closing NUL per name
};

constexpr PackedNamesSize MeasurePackedNames(const char* packed) {
    PackedNamesSize size;
    while (*packed != '\0') {
        std::size_t length = PackedSharedCount(*packed++);
        for (; *packed != '\0' && !StartsPackedName(*packed); ++packed) ++length;
        ++size.names;
        size.characters += length + 1;
    }
    return size;
}

// Unpacks count names into text (room for the measured characters) and
// points names at them.
void UnpackNames(const char* packed, char* text, const char** names, std::size_t count);

// The names of a packed list, unpacked on their first use.
template <PackedNamesSize Size>
struct UnpackedNames {
    char text[Size.characters];
    const char* names[Size.names];
    bool unpacked = false;

    using Names = const char* const[Size.names];

    const Names& Of(const char* packed) {
        if (!unpacked) {
            UnpackNames(packed, text, names, Size.names);
            unpacked = true;
        }
        return names;
    }
};
