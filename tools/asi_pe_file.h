// The parts of a 32-bit PE library the emulator loads: its sections at their
// addresses, its imports, its TLS directory and its entry point.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace asi {

struct PeSection {
    std::uint32_t address = 0;  // absolute, at the image base
    std::uint32_t size = 0;     // in memory
    std::vector<std::uint8_t> data;
};

struct PeImport {
    std::string library;  // as the file names it
    std::string name;     // "#n" for an import by ordinal
    std::uint32_t slot = 0;  // absolute address of its address-table entry
};

struct PeTls {
    std::uint32_t rawStart = 0, rawEnd = 0;
    std::uint32_t indexAddress = 0;
    std::uint32_t callbacks = 0;  // address of the null-ended callback list
    std::uint32_t zeroFill = 0;
};

struct PeFile {
    std::uint32_t imageBase = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t entryPoint = 0;  // absolute
    std::vector<std::uint8_t> headers;
    std::vector<PeSection> sections;
    std::vector<PeImport> imports;
    bool hasTls = false;
    PeTls tls;
};

// Throws std::runtime_error naming what is wrong with the file.
PeFile ReadPeFile(const std::string& path);

}  // namespace asi
