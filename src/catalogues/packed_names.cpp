/*
 * Rebuilds each name from the first characters of the name before it plus its own stored tail. The
 * names are written NUL-terminated, back to back, into text.
 */
#include "catalogues/packed_names.h"

void UnpackNames(const char* packed, char* text, const char** names, std::size_t count) {
    const char* previous = text;
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t shared = PackedSharedCount(*packed++);
        names[n] = text;
        for (std::size_t i = 0; i < shared; ++i) *text++ = previous[i];
        while (*packed != '\0' && !StartsPackedName(*packed)) *text++ = *packed++;
        *text++ = '\0';
        previous = names[n];
    }
}
