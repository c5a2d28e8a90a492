// A value passed to or from the simulated game: an integer, a float or a text.
#pragma once
#include <cstdint>
#include <string>

namespace sim {

struct Value {
    enum class Kind { Int, Float, Text } kind = Kind::Int;
    std::int64_t i = 0;
    float f = 0.0f;
    std::string text;

    static Value OfInt(std::int64_t v) { Value x; x.kind = Kind::Int; x.i = v; return x; }
    static Value OfFloat(float v) { Value x; x.kind = Kind::Float; x.f = v; return x; }
    static Value OfText(std::string v) { Value x; x.kind = Kind::Text; x.text = std::move(v); return x; }

    bool operator==(const Value&) const = default;
    std::string ToString() const;
};

}  // namespace sim
