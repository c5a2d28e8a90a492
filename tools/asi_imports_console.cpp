// The C run time's formatted and plain output: printf, fprintf, vfprintf,
// fputs and fputc. Text for a file the library opened goes to that file;
// text for its standard streams is kept in the process's console record.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "asi_process.h"

namespace asi {

namespace {

// One FILE record; _iob holds three of them back to back, so stdout is at _iob + 32 (see Stdout).
constexpr std::uint32_t kFileRecordSize = 32;
constexpr std::uint32_t kStandardFiles = 3;
constexpr std::uint32_t kEof = 0xFFFFFFFF;

std::uint32_t Arg(Process& p, int i) { return p.machine.Arg(i); }

// The arguments after the format, one 32-bit stack slot after another.
struct ArgumentList {
    Process& p;
    // The address of the next unread argument slot; each Word advances it by 4.
    std::uint32_t next;
    std::uint32_t Word() {
        const std::uint32_t value = p.machine.Get32(next);
        next += 4;
        return value;
    }
    // A double takes two slots, low word first; the two are joined and reinterpreted as an IEEE
    // double.
    double Double() {
        std::uint64_t bits = Word();
        bits |= std::uint64_t{Word()} << 32;
        double value = 0;
        std::memcpy(&value, &bits, 8);
        return value;
    }
};

// Rebuilds each conversion's spec and hands it to the host's snprintf with the argument read from
// the guest stack. For example, "%-5d" with 42 builds spec "%-5" and prints "42   ".
std::string Format(Process& p, const std::string& format, ArgumentList args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out.push_back(format[i]);
            continue;
        }
        std::string spec = "%";
        std::size_t j = i + 1;
        while (j < format.size() && std::strchr("-+ #0", format[j])) spec.push_back(format[j++]);
        for (int part = 0; part < 2; ++part) {  // width, then precision
            if (part == 1) {
                if (j >= format.size() || format[j] != '.') break;
                spec.push_back(format[j++]);
            }
            // A '*' width or precision takes one stack word and is written into spec as digits, so
            // "%*d" with 6 and 7 becomes "%6d" and prints "     7".
            if (j < format.size() && format[j] == '*') {
                spec += std::to_string(static_cast<std::int32_t>(args.Word()));
                ++j;
            }
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) spec.push_back(format[j++]);
        }
        bool wide = false;  // ll or I64: a 64-bit integer
        // Length modifiers are dropped from spec; only ll or I64 changes how many words are read.
        // The '6' and '4' after 'I' are skipped because they are in this set.
        while (j < format.size() && std::strchr("hlLIjzt36", format[j])) {
            if (format.compare(j, 2, "ll") == 0 || format.compare(j, 3, "I64") == 0) wide = true;
            ++j;
        }
        // A format that ends after the '%' and its modifiers ends the run with an AsiFault.
        if (j >= format.size()) throw AsiFault("the library printed with an unfinished format \"" + format + "\"");
        const char conversion = format[j];
        i = j;
        // Numeric and character output goes through this fixed buffer, and snprintf cuts anything
        // longer than 511 characters.
        char text[512];
        switch (conversion) {
        case '%': out.push_back('%'); continue;
        case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': {
            // A 64-bit integer arrives low word first and is printed with the host's ll modifier.
            if (wide) {
                std::uint64_t value = args.Word();
                value |= std::uint64_t{args.Word()} << 32;
                std::snprintf(text, sizeof text, (spec + "ll" + conversion).c_str(), static_cast<long long>(value));
            } else {
                std::snprintf(text, sizeof text, (spec + conversion).c_str(), args.Word());
            }
            break;
        }
        case 'c': std::snprintf(text, sizeof text, (spec + 'c').c_str(), static_cast<int>(args.Word())); break;
        // %p ignores flags and width and always prints eight uppercase hex digits.
        case 'p': std::snprintf(text, sizeof text, "%08X", args.Word()); break;
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
            std::snprintf(text, sizeof text, (spec + conversion).c_str(), args.Double());
            break;
        case 's': {
            const std::uint32_t at = args.Word();
            // A null string argument prints as "(null)".
            const std::string value = at ? p.machine.ReadText(at) : "(null)";
            // Strings get a buffer sized to the text plus 512, so they are not cut at the fixed
            // buffer's length.
            std::vector<char> buffer(value.size() + 512);
            std::snprintf(buffer.data(), buffer.size(), (spec + 's').c_str(), value.c_str());
            out += buffer.data();
            continue;
        }
        default:
            throw AsiFault(std::string("the library printed with the conversion %") + conversion +
                           ", which the emulator does not serve");
        }
        out += text;
    }
    return out;
}

// Writes text to one of the library's files; the count written, or -1.
std::uint32_t Put(Process& p, std::uint32_t file, const std::string& text) {
    // operator[] gives 0 while _iob has not been made, and the console branch is then skipped. Any
    // pointer into the three standard records goes to p.console.
    const std::uint32_t standard = p.dataCells["_iob"];
    if (standard && file >= standard && file < standard + kFileRecordSize * kStandardFiles) {
        p.console += text;
        return static_cast<std::uint32_t>(text.size());
    }
    auto found = p.files.find(file);
    if (found == p.files.end()) throw AsiFault("output to " + HexAddress(file) + ", which is no open file");
    const std::size_t put = std::fwrite(text.data(), 1, text.size(), found->second);
    // A short write reports kEof, the run time's -1.
    return put == text.size() ? static_cast<std::uint32_t>(put) : kEof;
}

std::uint32_t Stdout(Process& p) { return p.dataCells["_iob"] + kFileRecordSize; }

const ImportModel kConsole[] = {
    {"printf", 0, [](Process& p) {
         // Under cdecl the format is at ESP+4, just past the return address, so the variable
         // arguments start at ESP+8; for fprintf they start at ESP+12, after the FILE.
         const std::string text = Format(p, p.machine.ReadText(Arg(p, 0)), {p, p.machine.Get(Reg::Esp) + 8});
         return Put(p, Stdout(p), text);
     }},
    {"fprintf", 0, [](Process& p) {
         const std::string text = Format(p, p.machine.ReadText(Arg(p, 1)), {p, p.machine.Get(Reg::Esp) + 12});
         return Put(p, Arg(p, 0), text);
     }},
    {"vfprintf", 0, [](Process& p) {
         // vfprintf's third argument is already the address of its argument list.
         const std::string text = Format(p, p.machine.ReadText(Arg(p, 1)), {p, Arg(p, 2)});
         return Put(p, Arg(p, 0), text);
     }},
    {"fputs", 0, [](Process& p) {
         const std::uint32_t put = Put(p, Arg(p, 1), p.machine.ReadText(Arg(p, 0)));
         // Success reports 0, failure -1.
         return put == kEof ? kEof : 0u;
     }},
    {"fputc", 0, [](Process& p) {
         const std::uint32_t put = Put(p, Arg(p, 1), std::string(1, static_cast<char>(Arg(p, 0))));
         // Success hands back the character as an unsigned byte, so 0x1FF yields 0xFF.
         return put == kEof ? kEof : Arg(p, 0) & 0xFF;
     }},
};

// Adds these models to the registry during static initialisation.
const ImportTableRegistration kConsoleTable(kConsole, sizeof kConsole / sizeof kConsole[0]);

}  // namespace

}  // namespace asi
