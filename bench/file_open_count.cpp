/*
 * Replaces fopen and open for the whole program. Each call is counted in g_fileOpens while
 * g_countingFileOpens is set, then handed to the next definition that dlsym(RTLD_NEXT) finds.
 */
#include "file_open_count.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <cstdarg>
#include <cstdio>

bool g_countingFileOpens = false;
long g_fileOpens = 0;

extern "C" FILE* fopen(const char* path, const char* mode) {
    using Fopen = FILE* (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Fopen>(dlsym(RTLD_NEXT, "fopen"));
    if (g_countingFileOpens) ++g_fileOpens;
    return real(path, mode);
}

extern "C" int open(const char* path, int flags, ...) {
    using Open = int (*)(const char*, int, ...);
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
    va_list args;
    va_start(args, flags);
    // The mode argument is read only when O_CREAT is set, and 0 is passed on otherwise.
    const int mode = (flags & O_CREAT) != 0 ? va_arg(args, int) : 0;
    va_end(args);
    if (g_countingFileOpens) ++g_fileOpens;
    return real(path, flags, mode);
}
