/*
 * Reads a 32-bit x86 PE file from disk into a PeFile: image base, image size, entry point,
 * headers, each section's bytes, the import slots and the TLS directory. Every read goes through
 * Bytes, which throws when an offset runs past the file's end. FileOffset converts addresses
 * inside the image into file offsets using the section table. Any malformed file ends in
 * std::runtime_error.
 */
#include "asi_pe_file.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace asi {

namespace {

constexpr std::uint16_t kMachineI386 = 0x14C;
constexpr std::uint16_t kOptionalMagic32 = 0x10B;
constexpr std::uint32_t kImportDirectory = 1;
constexpr std::uint32_t kTlsDirectory = 9;
constexpr std::uint32_t kOrdinalFlag = 0x80000000;

class Bytes {
public:
    explicit Bytes(std::vector<std::uint8_t> data) : data_(std::move(data)) {}

    template <class T>
    T At(std::uint64_t offset) const {
        // The offset is 64-bit, so offset plus size cannot wrap. memcpy allows unaligned reads.
        if (offset + sizeof(T) > data_.size()) throw std::runtime_error("the PE file is cut short");
        T value{};
        std::memcpy(&value, data_.data() + offset, sizeof value);
        return value;
    }
    const std::vector<std::uint8_t>& Data() const { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

struct RawSection {
    std::uint32_t rva, virtualSize, rawOffset, rawSize;
};

// An rva inside a section's span but past its raw data has no bytes in the file, so it throws. For
// example, rva 0x3010 in a section at rva 0x3000 with raw offset 0x1400 gives 0x1410.
std::uint32_t FileOffset(const std::vector<RawSection>& sections, std::uint32_t rva) {
    for (const RawSection& s : sections) {
        const std::uint32_t span = std::max(s.virtualSize, s.rawSize);
        if (rva >= s.rva && rva < s.rva + span) {
            if (rva - s.rva >= s.rawSize) throw std::runtime_error("a PE directory lies outside the file's data");
            return s.rawOffset + (rva - s.rva);
        }
    }
    throw std::runtime_error("a PE address lies in no section");
}

std::string TextAt(const Bytes& file, std::uint32_t offset) {
    std::string text;
    // A string with no terminator before the end of the file throws inside At.
    for (char c; (c = file.At<char>(offset + text.size())) != '\0';) text.push_back(c);
    return text;
}

}  // namespace

PeFile ReadPeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    const Bytes file(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
    // These are the standard DOS and PE signatures; offset 0x3C holds where the PE header starts.
    if (file.At<std::uint16_t>(0) != 0x5A4D) throw std::runtime_error(path + " is no PE file");
    const std::uint32_t pe = file.At<std::uint32_t>(0x3C);
    if (file.At<std::uint32_t>(pe) != 0x4550) throw std::runtime_error(path + " is no PE file");
    if (file.At<std::uint16_t>(pe + 4) != kMachineI386) throw std::runtime_error(path + " is no 32-bit x86 library");
    const std::uint16_t sectionCount = file.At<std::uint16_t>(pe + 6);
    const std::uint16_t optionalSize = file.At<std::uint16_t>(pe + 20);
    // The optional header follows the 4-byte signature and the 20-byte file header.
    const std::uint32_t opt = pe + 24;
    if (file.At<std::uint16_t>(opt) != kOptionalMagic32) throw std::runtime_error(path + " is no 32-bit PE file");

    PeFile out;
    out.imageBase = file.At<std::uint32_t>(opt + 28);
    out.imageSize = file.At<std::uint32_t>(opt + 56);
    out.entryPoint = out.imageBase + file.At<std::uint32_t>(opt + 16);
    const std::uint32_t headerSize = file.At<std::uint32_t>(opt + 60);
    out.headers.assign(file.Data().begin(), file.Data().begin() + std::min<std::size_t>(headerSize, file.Data().size()));
    // Data directories start at offset 96 of the 32-bit optional header, 8 bytes each: an rva,
    // then a size.
    auto directory = [&](std::uint32_t index) {
        return std::pair{file.At<std::uint32_t>(opt + 96 + 8 * index), file.At<std::uint32_t>(opt + 100 + 8 * index)};
    };

    std::vector<RawSection> raw;
    for (std::uint32_t i = 0; i < sectionCount; ++i) {
        // Section headers, 40 bytes each, follow the optional header, whose size the file header
        // gives.
        const std::uint32_t at = opt + optionalSize + 40 * i;
        const RawSection s{file.At<std::uint32_t>(at + 12), file.At<std::uint32_t>(at + 8), file.At<std::uint32_t>(at + 20),
                           file.At<std::uint32_t>(at + 16)};
        raw.push_back(s);
        PeSection section;
        section.address = out.imageBase + s.rva;
        section.size = std::max(s.virtualSize, s.rawSize);
        // Copies the raw bytes but no more than the virtual size when that is nonzero; the
        // section's size is the larger of the two.
        const std::uint32_t copied = std::min(s.rawSize, s.virtualSize ? s.virtualSize : s.rawSize);
        if (s.rawOffset + std::uint64_t{copied} > file.Data().size()) throw std::runtime_error("the PE file is cut short");
        section.data.assign(file.Data().begin() + s.rawOffset, file.Data().begin() + s.rawOffset + copied);
        out.sections.push_back(std::move(section));
    }

    if (const auto [rva, size] = directory(kImportDirectory); rva && size) {
        // Import descriptors are 20 bytes each, and the list ends at one with neither a name nor
        // an address table.
        for (std::uint32_t d = FileOffset(raw, rva);; d += 20) {
            const std::uint32_t lookup = file.At<std::uint32_t>(d), nameRva = file.At<std::uint32_t>(d + 12);
            const std::uint32_t table = file.At<std::uint32_t>(d + 16);
            if (!nameRva && !table) break;
            const std::string library = TextAt(file, FileOffset(raw, nameRva));
            // The lookup table is used when present; otherwise the names come from the address
            // table itself.
            const std::uint32_t names = FileOffset(raw, lookup ? lookup : table);
            for (std::uint32_t k = 0;; ++k) {
                const std::uint32_t entry = file.At<std::uint32_t>(names + 4 * k);
                if (!entry) break;
                // Ordinal imports are named "#" followed by the ordinal; named entries skip their
                // 2-byte hint.
                const std::string name = (entry & kOrdinalFlag) ? "#" + std::to_string(entry & 0xFFFF)
                                                                : TextAt(file, FileOffset(raw, entry) + 2);
                // Records the address of the slot in the image's address table, one 4-byte slot
                // per entry.
                out.imports.push_back({library, name, out.imageBase + table + 4 * k});
            }
        }
    }

    if (const auto [rva, size] = directory(kTlsDirectory); rva && size) {
        const std::uint32_t t = FileOffset(raw, rva);
        out.hasTls = true;
        // Keeps the TLS directory's first five 32-bit fields exactly as stored.
        out.tls = {file.At<std::uint32_t>(t), file.At<std::uint32_t>(t + 4), file.At<std::uint32_t>(t + 8),
                   file.At<std::uint32_t>(t + 12), file.At<std::uint32_t>(t + 16)};
    }
    return out;
}

}  // namespace asi
