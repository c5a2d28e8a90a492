/*
 * Walks a callgrind dump line by line. It tracks the object of the current function (from ob=) and
 * the object of the next call's callee (from cob=). After a calls= line, the next line is that
 * call's inclusive cost, which ReadArcCosts adds to the game-to-plug-in or plug-in-to-game total
 * depending on the two objects. DumpTrigger finds a dump's client-request trigger so a caller can
 * match each dump to the case that wrote it. Both functions read through Open, which throws when
 * the file cannot be read.
 */
#include "callgrind_arcs.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// The Ir of a cost line "position Ir" (0 when it has none).
std::uint64_t LineCost(const std::string& line) {
    // With uncompressed positions a cost line reads like "12 345", where 12 is the position and
    // 345 the cost. strtoull stops at any later space, so only the first event count is taken.
    const std::size_t gap = line.find(' ');
    if (gap == std::string::npos) return 0;
    return std::strtoull(line.c_str() + gap + 1, nullptr, 10);
}

std::ifstream Open(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    return in;
}

}  // namespace

ArcCosts ReadArcCosts(const std::string& dumpPath, const std::string& pluginObject, const std::string& gameObject) {
    std::ifstream in = Open(dumpPath);
    ArcCosts costs;
    std::string object;      // of the function whose costs follow
    std::string callObject;  // of the next call's callee, when named
    bool callPending = false;
    std::uint64_t pendingCount = 0;
    std::string line;
    while (std::getline(in, line)) {
        // The line right after calls= is that call's cost line. It is consumed here and never
        // tested as ob=, cob= or calls=.
        if (callPending) {
            callPending = false;
            // A call with no cob= line before it targets a function in the caller's own object, so
            // the callee falls back to object.
            const std::string& callee = callObject.empty() ? object : callObject;
            const std::uint64_t cost = LineCost(line);
            if (object == gameObject && callee == pluginObject) costs.intoPlugin += cost;
            if (object == pluginObject && callee == gameObject) {
                costs.backIntoGame += cost;
                costs.hostCalls += pendingCount;
            }
            // A cob= name is used for one call only. Clearing it keeps it from being applied to a
            // later call that names no object.
            callObject.clear();
            continue;
        }
        if (StartsWith(line, "ob=")) object = line.substr(3);
        else if (StartsWith(line, "cob=")) callObject = line.substr(4);
        else if (StartsWith(line, "calls=")) {
            callPending = true;
            // A line "calls=3 7" gives 3, since strtoull stops at the space before the target
            // position.
            pendingCount = std::strtoull(line.c_str() + 6, nullptr, 10);
        }
    }
    return costs;
}

std::string DumpTrigger(const std::string& dumpPath) {
    std::ifstream in = Open(dumpPath);
    constexpr const char* kTrigger = "desc: Trigger: Client Request: ";
    std::string line;
    while (std::getline(in, line))
        if (StartsWith(line, kTrigger)) return line.substr(std::string(kTrigger).size());
    return {};
}
