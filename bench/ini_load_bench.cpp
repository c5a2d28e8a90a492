// The cold load of a large settings file, each load in a fresh process:
// IniFile against the inih library (its bare parser, whose handler only counts
// the keys, and its INIReader, which keeps every key in a map) on the same
// file. Reports the median time of each, the speed ratios, and the memory a
// load took per byte of file: the growth of the peak resident size, and for
// IniFile the most heap held at once.
//
//   ini_load_bench [RUNS] [SECTIONS] [sorted]
//       defaults: 7 runs, 20,000 sections in number order; "sorted": byte order
#include <INIReader.h>
#include <ini.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/ini_file.h"
#include "heap_count.h"
#include "host/paths.h"

namespace {

constexpr const char* kFileName = "bench_settings.ini";
constexpr int kKeysPerSection = 24;

// Sections of settings-like keys: names, numbers, colours and labels. In
// number order, as a person writes them, or in byte order, as every file the
// plug-in saves is.
std::string WriteSettingsFile(int sections, bool byteOrder) {
    std::vector<std::pair<std::string, std::vector<std::string>>> text;
    for (int s = 0; s < sections; ++s) {
        auto& [header, lines] = text.emplace_back("[Section" + std::to_string(s) + "]\r\n", std::vector<std::string>());
        for (int k = 0; k < kKeysPerSection; ++k) {
            std::ostringstream line;
            line << "Key" << k << "=";
            switch (k % 4) {
            case 0: line << (s * 31 + k) % 100000; break;
            case 1: line << "0x" << std::hex << (0xFF000000u | static_cast<unsigned>(s * 7919 + k)) << std::dec; break;
            case 2: line << (s * 0.731 - k) << "000"; break;
            default: line << "Label number " << s << " of the list"; break;
            }
            lines.push_back(line.str() + "\r\n");
        }
        auto key = [](const std::string& line) { return std::string_view(line).substr(0, line.find('=')); };
        if (byteOrder)
            std::sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    }
    if (byteOrder) std::sort(text.begin(), text.end());
    const std::string path = host::ResolvePath(kFileName);
    std::ofstream out(path, std::ios::binary);
    for (const auto& [header, lines] : text) {
        out << header;
        for (const std::string& line : lines) out << line;
    }
    return path;
}

long ResidentKiB() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The process's own high-water mark (that of getrusage would include what the
// starting process held before it ran this program).
long PeakResidentKiB() {
    long peak = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld kB", &peak) == 1) break;
        std::fclose(f);
    }
    return peak;
}

int CountKey(void* user, const char*, const char*, const char*) {
    ++*static_cast<long*>(user);
    return 1;
}

// One load in this process; prints "seconds peak-growth-KiB heap-peak keys".
int LoadOnce(const std::string& parser, const std::string& path) {
    long keys = 0;
    const long residentBefore = ResidentKiB();
    const std::size_t heapBefore = g_liveBytes;
    g_peakBytes = heapBefore;
    const auto start = std::chrono::steady_clock::now();
    if (parser == "IniFile") {
        std::filesystem::create_symlink(path, host::ResolvePath(kFileName));
        IniFile ini(true, kFileName);
        keys = ini.SelectSection("Section1") && ini.Get("Key0", "").size() > 0 ? 1 : 0;
    } else if (parser == "inih") {
        if (ini_parse(path.c_str(), CountKey, &keys) != 0) return 1;
    } else {
        INIReader reader(path);
        if (reader.ParseError() != 0) return 1;
        keys = reader.HasSection("Section1") ? 1 : 0;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.6f %ld %zu %ld\n", seconds, PeakResidentKiB() - residentBefore, g_peakBytes - heapBefore, keys);
    return 0;
}

struct Figures {
    double seconds = 0;
    long peakKiB = 0;
    std::size_t heapPeak = 0;
};

Figures RunFresh(const char* self, const char* parser, const std::string& path) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        execl(self, self, "--load", parser, path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    char text[256] = {};
    const ssize_t got = read(pipeEnds[0], text, sizeof text - 1);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Figures figures;
    long keys = 0;
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text, "%lf %ld %zu %ld", &figures.seconds, &figures.peakKiB, &figures.heapPeak, &keys) != 4) {
        std::fprintf(stderr, "a load with %s failed\n", parser);
        std::exit(1);
    }
    return figures;
}

Figures Median(std::vector<Figures> runs) {
    std::sort(runs.begin(), runs.end(), [](const Figures& a, const Figures& b) { return a.seconds < b.seconds; });
    return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--load") == 0) return LoadOnce(argv[2], argv[3]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int sections = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20000;

    const bool byteOrder = argc > 3 && std::strcmp(argv[3], "sorted") == 0;
    const std::string path = WriteSettingsFile(sections, byteOrder);
    const double bytes = static_cast<double>(std::filesystem::file_size(path));
    const char* parsers[] = {"IniFile", "inih", "INIReader"};
    std::vector<Figures> runsOf[3];
    for (int r = 0; r < runs; ++r)  // interleaved, so a busy moment hits all three alike
        for (int p = 0; p < 3; ++p) runsOf[p].push_back(RunFresh(argv[0], parsers[p], path));

    std::printf("file: %.1f MB, %d sections of %d keys in %s order; median of %d fresh processes each\n", bytes / 1e6,
                sections, kKeysPerSection, byteOrder ? "byte" : "number", runs);
    Figures median[3];
    for (int p = 0; p < 3; ++p) {
        median[p] = Median(runsOf[p]);
        std::printf("%-10s %8.2f ms %8.1f MB/s   peak resident growth %.2f x file", parsers[p],
                    median[p].seconds * 1e3, bytes / median[p].seconds / 1e6,
                    static_cast<double>(median[p].peakKiB) * 1024.0 / bytes);
        if (p == 0) std::printf(", heap peak %.2f x file", static_cast<double>(median[p].heapPeak) / bytes);
        std::printf("\n");
    }
    std::printf("IniFile speed: %.2f x inih's parser, %.2f x INIReader\n", median[1].seconds / median[0].seconds,
                median[2].seconds / median[0].seconds);
    return 0;
}
