// Fuzzes the ini reader and the round trip, in memory: whatever text is read,
// the text a save would write reads back as exactly the keys read the first
// time (sections without keys aside), and writing that again gives the same
// bytes. Section lookups, Get and Set agree with what was read.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "files/ini_file.h"
#include "support/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IniFile first(false, "fuzz.ini");
    first.Parse(text);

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
        // A key set after the read is found, and the others keep their values.
        if (!probe.Set("fuzz-added", "1") || probe.Get("fuzz-added", "") != "1") Fail("Set is not seen by Get");
        for (const auto& [key, value] : keys)
            if (key != "fuzz-added" && probe.Get(key, "") != value) Fail("Set changed another key");
    }

    const std::string saved = first.SavedText();
    IniFile second(false, "fuzz.ini");
    second.Parse(saved);
    if (second.Sections() != expected) Fail("second read differs from the first");
    if (second.SavedText() != saved) Fail("second save wrote other bytes");
    return 0;
}
