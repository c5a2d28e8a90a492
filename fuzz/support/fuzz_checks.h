// Checks shared by the fuzz targets: a failed property aborts with a line
// that names it, which libFuzzer reports as a crash with the input kept.
#pragma once
#include <cmath>
#include <cstdio>
#include <cstdlib>

inline void Fail(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

inline void Check(bool holds, const char* what) {
    if (!holds) Fail(what);
}

// Whether `read` is what reading back the six-decimal text ("%f") of the
// float `written` can give: the text is within half a millionth of the
// value, and reading it takes the nearest float.
inline bool SameToSixDecimals(float written, float read) {
    const double error = std::fabs(static_cast<double>(written) - static_cast<double>(read));
    return error <= 5e-7 + std::fabs(static_cast<double>(written)) * 0x1p-23;
}
