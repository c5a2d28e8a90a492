// A scenario file of a test's own, removed again at the end.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// Writes text into a new file that mkstemp makes from a /tmp template and removes it on
// destruction; copying is deleted so that one file is never removed twice.
struct TempScenario {
    explicit TempScenario(const std::string& text) {
        char name[] = "/tmp/orvex-scenario-XXXXXX";
        const int fd = mkstemp(name);
        path = name;
        if (fd >= 0) {
            EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
            close(fd);
        }
    }
    ~TempScenario() { std::remove(path.c_str()); }
    TempScenario(const TempScenario&) = delete;
    TempScenario& operator=(const TempScenario&) = delete;
    std::string path;
};
