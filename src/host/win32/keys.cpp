// Keyboard state from the system: GetAsyncKeyState already gives bit 15 while
// held and bit 0 for a press since the previous query.
#include <windows.h>

#include "host/keys.h"

namespace host {

namespace {

constexpr int kLastKeyCode = 255;

}  // namespace

std::uint16_t QueryKey(int virtualKey) {
    if (virtualKey < 0 || virtualKey > kLastKeyCode) return 0;
    return static_cast<std::uint16_t>(GetAsyncKeyState(virtualKey));
}

}  // namespace host
