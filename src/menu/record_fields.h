// Fields of the game's records that the menu shows and steps in place: each
// field has its offset, its width and kind, and its step. Integer fields wrap
// within their width (a 32-bit field as a two's complement number); float
// fields add their step either in single precision or widened to double and
// rounded back.
#pragma once
#include <cstdint>

#include "host/game_addr.h"
#include "menu/row_text.h"

enum class FieldKind { Int8, UInt8, Int16, UInt16, Int32, Float };

// How a float field adds its step.
enum class FloatSum {
    Single,  // the float plus the step as a float
    Double,  // the float widened, the step added as a double, the sum rounded back
};

struct FieldStep {
    double amount = 1.0;
    FloatSum sum = FloatSum::Single;
};

struct RecordField {
    const char* format;  // the row's text with the value's conversion ("%d" or "%g")
    std::uint32_t offset;
    FieldKind kind;
    FieldStep step = {};
};

// A 32-bit value plus a step, wrapping as a two's complement number.
std::int32_t WrappingAdd(std::int32_t value, std::int32_t step);

// The field's row: its format with the field's value.
void FormatField(RowText& out, const RecordField& field, GameAddr record);
// The same, formatted only when the value differs from the one `kept` holds
// the text of.
void FormatField(RowText& out, const RecordField& field, GameAddr record, KeptRowText& kept);
// The field's row without a value, for a record that cannot be read: the
// format's text up to its first conversion, without the blanks before it.
void FormatLabelOnly(RowText& out, const char* format);

// Steps the field of the record once: direction above 0 adds the step, below
// 0 subtracts it, 0 leaves the field.
void StepField(const RecordField& field, GameAddr record, std::int32_t direction, const FieldStep& step);
inline void StepField(const RecordField& field, GameAddr record, std::int32_t direction) {
    StepField(field, record, direction, field.step);
}
