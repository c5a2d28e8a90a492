#include "menu/record_fields.h"

#include <cstring>
#include <type_traits>

#include "host/memory.h"

std::int32_t WrappingAdd(std::int32_t value, std::int32_t step) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(step));
}

namespace {

// Reads the field and hands its value, as "%d" or "%g" takes it, to `format`.
template <class Format>
void WithFieldValue(const RecordField& field, GameAddr record, Format&& format) {
    const GameAddr at = record + field.offset;
    switch (field.kind) {
    case FieldKind::Int8: return format(static_cast<int>(host::Read<std::int8_t>(at)));
    case FieldKind::UInt8: return format(static_cast<int>(host::Read<std::uint8_t>(at)));
    case FieldKind::Int16: return format(static_cast<int>(host::Read<std::int16_t>(at)));
    case FieldKind::UInt16: return format(static_cast<int>(host::Read<std::uint16_t>(at)));
    case FieldKind::Int32: return format(static_cast<int>(host::Read<std::int32_t>(at)));
    case FieldKind::Float: return format(static_cast<double>(host::Read<float>(at)));
    }
}

}  // namespace

void FormatField(RowText& out, const RecordField& field, GameAddr record) {
    WithFieldValue(field, record, [&](auto value) { FormatRow(out, field.format, value); });
}

void FormatField(RowText& out, const RecordField& field, GameAddr record, KeptRowText& kept) {
    WithFieldValue(field, record, [&](auto value) { FormatKeptRow(out, kept, field.format, value); });
}

void FormatLabelOnly(RowText& out, const char* format) {
    const char* conversion = std::strchr(format, '%');
    std::size_t length = conversion ? static_cast<std::size_t>(conversion - format) : std::strlen(format);
    while (length > 0 && format[length - 1] == ' ') --length;
    if (length >= sizeof out.text) length = sizeof out.text - 1;
    std::memcpy(out.text, format, length);
    out.text[length] = '\0';
}

namespace {

template <class T>
void StepWhole(GameAddr at, std::int32_t direction) {
    // In unsigned arithmetic of the field's width, so that either end wraps.
    using Unsigned = std::make_unsigned_t<T>;
    const auto stepped = static_cast<Unsigned>(static_cast<Unsigned>(host::Read<T>(at)) + static_cast<Unsigned>(direction));
    host::Write<T>(at, static_cast<T>(stepped));
}

float SteppedFloat(float value, std::int32_t direction, const FieldStep& step) {
    if (step.sum == FloatSum::Double) {
        const double amount = direction > 0 ? step.amount : -step.amount;
        return static_cast<float>(static_cast<double>(value) + amount);
    }
    const float amount = static_cast<float>(step.amount);
    return direction > 0 ? value + amount : value - amount;
}

}  // namespace

void StepField(const RecordField& field, GameAddr record, std::int32_t direction, const FieldStep& step) {
    if (direction == 0) return;
    direction = direction > 0 ? 1 : -1;
    const GameAddr at = record + field.offset;
    switch (field.kind) {
    case FieldKind::Int8: StepWhole<std::int8_t>(at, direction); return;
    case FieldKind::UInt8: StepWhole<std::uint8_t>(at, direction); return;
    case FieldKind::Int16: StepWhole<std::int16_t>(at, direction); return;
    case FieldKind::UInt16: StepWhole<std::uint16_t>(at, direction); return;
    case FieldKind::Int32: host::Write<std::int32_t>(at, WrappingAdd(host::Read<std::int32_t>(at), direction)); return;
    case FieldKind::Float: host::Write<float>(at, SteppedFloat(host::Read<float>(at), direction, step)); return;
    }
}
