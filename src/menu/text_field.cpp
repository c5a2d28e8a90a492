// The text field's keys. Each run takes at most one character, the first
// pressed key in the order below; the query of a key uses up its press, and
// keys after the first hit are not queried, so their presses wait for a later
// run (or for the key poller, which runs after the menu frame).
#include <cstring>

#include "common/messages.h"
#include "host/keys.h"
#include "host/virtual_keys.h"
#include "menu/menu_page.h"
#include "menu/menu_rows.h"

namespace {

constexpr char kLetterOrder[] = "QWERTZUIOPASDFGHJKLYXCVBNM";
constexpr char kDigitOrder[] = "0123456789";
constexpr std::size_t kMaxTextLength = kTextInputSize - 1;

bool KeyPressed(int virtualKey) { return (host::QueryKey(virtualKey) & host::kKeyPressedBit) != 0; }

// The virtual keys of letters and main-keyboard digits are their characters.
char TypedCharacter(bool takesSpace) {
    for (const char* letter = kLetterOrder; *letter; ++letter) {
        if (!KeyPressed(*letter)) continue;
        if (*letter == 'V' && IsKeyDown(vk::Menu)) return '@';
        return *letter;
    }
    if ((IsKeyDown(vk::RShift) || IsKeyDown(vk::LShift)) && KeyPressed(vk::Oem2)) return '_';
    if (KeyPressed(vk::Oem2)) return '-';
    if (takesSpace && KeyPressed(vk::Space)) return ' ';
    for (const char* digit = kDigitOrder; *digit; ++digit)
        if (KeyPressed(*digit)) return *digit;
    return '\0';
}

}  // namespace

void RunTextField(const TextFieldPage& page) {
    char* buffer = *page.buffer;
    if (page.code != kKeepPageCode) MenuState.ActivePage = page.code;
    if (KeyPressed(vk::Back)) buffer[0] = '\0';

    if (const char typed = TypedCharacter(page.takesSpace)) {
        const std::size_t length = std::strlen(buffer);
        if (length < kMaxTextLength) {
            buffer[length] = typed;
            buffer[length + 1] = '\0';
        }
    }

    if (!page.prompt) return;
    DrawItemRow(buffer, 0);
    DrawItemRow(page.prompt, 1);
}
