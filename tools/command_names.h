// The names the report gives the script commands the plug-in runs: the names
// of their opcodes' constants.
#pragma once
#include <cstdint>

// Null for an opcode without a name here.
const char* CommandName(std::uint16_t opcode);
