// The plug-in's own instructions in a callgrind dump, counted by call arcs:
// what the simulated game's calls into the plug-in cost in all (its
// callbacks, inclusive), less what the plug-in's calls back into the
// simulated game cost (the host interface, inclusive). Work the plug-in has
// the C and C++ libraries do stays its own; work of the simulated game,
// however deeply nested under a host call, is never charged to it.
#pragma once
#include <cstdint>
#include <string>

struct ArcCosts {
    std::uint64_t intoPlugin = 0;     // calls from the simulated game into the plug-in, inclusive
    std::uint64_t backIntoGame = 0;   // calls from the plug-in into the simulated game, inclusive
    std::uint64_t hostCalls = 0;      // how many calls those were
    std::uint64_t PluginOwn() const { return intoPlugin > backIntoGame ? intoPlugin - backIntoGame : 0; }
};

// Reads a dump written with --compress-strings=no and --compress-pos=no.
// `pluginObject` and `gameObject` are the file paths callgrind names the
// plug-in library and the program holding the simulated game by.
// Throws std::runtime_error when the file cannot be read.
ArcCosts ReadArcCosts(const std::string& dumpPath, const std::string& pluginObject, const std::string& gameObject);

// The "desc: Trigger: Client Request: NAME" of a dump; empty for none.
std::string DumpTrigger(const std::string& dumpPath);
