// Script commands on Windows. Running a command needs the game's script
// interpreter, which is not hooked yet: no command runs, and each one reports
// a false condition with its outputs untouched.
#include "host/script.h"

namespace host {

bool RunScriptCommandArgs(std::uint16_t, const ScriptArg*, std::size_t) { return false; }

}  // namespace host
