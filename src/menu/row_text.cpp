#include "menu/row_text.h"

#include <cstdarg>

#include "common/quick_format.h"

void FormatRow(RowText& out, const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    QuickFormatV(out.text, sizeof out.text, format, values);
    va_end(values);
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
