// The real Windows libraries, where the win32 build has made them: tests that
// run them under emulation skip without them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline std::string AsiPath(const char* name) { return std::string(ORVEX_ASI_DIR) + "/" + name; }

inline bool AsiFilesBuilt() {
    return std::filesystem::exists(AsiPath("Orvex.asi")) && std::filesystem::exists(AsiPath("OrvexHostFont.asi"));
}

#define SKIP_WITHOUT_ASI_FILES() \
    if (!AsiFilesBuilt()) GTEST_SKIP() << "the win32 build has not made the .asi files in " ORVEX_ASI_DIR
