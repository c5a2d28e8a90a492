// The rows of the "Misc" pages "Helpful" and "Fun": each action is found by
// the page code its row writes and the row under the cursor. A row either
// flips a flag byte of the trainer or runs an action of its own.
#pragma once
#include <cstdint>
#include <span>

struct MiscRowAction {
    std::int32_t code;
    std::int32_t row;
    std::uint8_t* flag = nullptr;  // flipped: 0 becomes 1, anything else 0
    void (*run)() = nullptr;
};

// Runs the row of the table that matches ActivePage and SelItem; nothing when
// none does.
void RunMiscRow(std::span<const MiscRowAction> rows);

// The page actions of "Helpful" and "Fun" (every code of each page).
void RunHelpfulRow();
void RunFunRow();
