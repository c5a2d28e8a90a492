#include "menu/row_text.h"

#include <bit>
#include <cstdarg>

#include "common/quick_format.h"

void FormatRow(RowText& out, const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    QuickFormatV(out.text, sizeof out.text, format, values);
    va_end(values);
}

namespace {

// Whether `kept` holds the text of this form and value; if not, it is made
// the holder of them and the caller formats its text.
bool Holds(KeptRowText& kept, const char* format, std::uint64_t value) {
    if (kept.format == format && kept.value == value) return true;
    kept.format = format;
    kept.value = value;
    return false;
}

}  // namespace

void FormatKeptRow(RowText& out, KeptRowText& kept, const char* format, int value) {
    if (!Holds(kept, format, static_cast<std::uint32_t>(value))) FormatRow(kept.text, format, value);
    out = kept.text;
}

void FormatKeptRow(RowText& out, KeptRowText& kept, const char* format, double value) {
    if (!Holds(kept, format, std::bit_cast<std::uint64_t>(value))) FormatRow(kept.text, format, value);
    out = kept.text;
}

const char* LabelText(const RowLabel& label, RowText& buffer) {
    if (label.format) {
        label.format(buffer);
        return buffer.text;
    }
    if (label.flag) return *label.flag != 0 ? label.text : label.clearText;
    if (label.isOn) return label.isOn() ? label.text : label.clearText;
    return label.text;
}
