// The text of a menu row: a fixed label, a label that follows a switch (its
// first form while the switch is on), or a label formatted anew on every run
// from live values.
#pragma once
#include <cstdint>

// Row texts that carry a value are formatted into 64 bytes: at most 63
// characters show.
constexpr int kRowTextSize = 64;
struct RowText {
    char text[kRowTextSize] = {};
};

// Formats as the C library does (through the quick formatter); a longer
// text is cut.
void FormatRow(RowText& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A live row's text kept from run to run with the form and the value it was
// made from, so that a row whose value has not changed is not formatted again.
struct KeptRowText {
    const char* format = nullptr;  // null while nothing is kept
    std::uint64_t value = 0;       // the value's bits
    RowText text;
};

// As FormatRow with one value, formatted only when the form or the value
// (bit for bit) differs from what `kept` holds; `kept` then holds the new text.
void FormatKeptRow(RowText& out, KeptRowText& kept, const char* format, int value);
void FormatKeptRow(RowText& out, KeptRowText& kept, const char* format, double value);

using RowFormatter = void (*)(RowText& out);
using SwitchTest = bool (*)();

struct RowLabel {
    constexpr RowLabel() = default;
    constexpr RowLabel(const char* fixed) : text(fixed) {}

    const char* text = nullptr;          // the label, or its form while the switch is on
    const char* clearText = nullptr;     // switch labels: the form while it is off
    const std::uint8_t* flag = nullptr;  // the switch: a flag byte, on while not 0 ...
    SwitchTest isOn = nullptr;           // ... or a test of the game's state
    RowFormatter format = nullptr;       // live labels
};

constexpr RowLabel FixedText(const char* text) { return RowLabel(text); }

constexpr RowLabel SwitchText(const char* onText, const char* offText, const std::uint8_t* flag) {
    RowLabel label(onText);
    label.clearText = offText;
    label.flag = flag;
    return label;
}

constexpr RowLabel SwitchText(const char* onText, const char* offText, SwitchTest isOn) {
    RowLabel label(onText);
    label.clearText = offText;
    label.isOn = isOn;
    return label;
}

constexpr RowLabel LiveText(RowFormatter format) {
    RowLabel label;
    label.format = format;
    return label;
}

// The text the label shows now (a live label is formatted into `buffer`);
// null for an empty label.
const char* LabelText(const RowLabel& label, RowText& buffer);
