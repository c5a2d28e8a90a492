// Fuzzes the ini reader and the round trip: whatever text is read, saving it
// and reading the saved file again gives exactly the keys read the first time
// (sections without keys aside), and saving that again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "core/ini_file.h"
#include "host/paths.h"

namespace {

constexpr const char* kFileName = "fuzz.ini";

void Fail(const char* what) {
    std::fprintf(stderr, "round trip broken: %s\n", what);
    std::abort();
}

std::string ReadBack() {
    std::ifstream in(host::ResolvePath(kFileName), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    IniFile first(false, kFileName);
    std::istringstream in(text);
    first.Parse(in);

    std::map<std::string, IniFile::KeyTable> expected;
    for (const auto& [name, keys] : first.Sections()) {
        for (const auto& [key, value] : keys) {
            if (value.empty()) Fail("a read value is empty");
            if (key.find('=') != std::string::npos) Fail("a read key holds '='");
        }
        if (!keys.empty()) expected.emplace(name, keys);
        IniFile probe = first;
        if (!probe.SelectSection(name)) Fail("a read section cannot be selected");
        for (const auto& [key, value] : keys)
            if (probe.Get(key, "") != value) Fail("Get differs from the read value");
    }

    if (!first.Save()) Fail("save failed");
    const std::string saved = ReadBack();
    IniFile second(true, kFileName);
    if (second.Sections() != expected) Fail("second read differs from the first");
    if (!second.Save()) Fail("second save failed");
    if (ReadBack() != saved) Fail("second save wrote other bytes");
    return 0;
}
