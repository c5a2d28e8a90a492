// The text rules of the plug-in's ini files, shared by IniFile and by the
// streamed reading and writing of files too large to hold: what a line is,
// what kind of line it is, and how a key line is written.
#pragma once
#include <string>
#include <string_view>

#include "files/whole_file_writer.h"

namespace ini {

constexpr std::string_view kLineEnd = "\r\n";

// Space, tab, line feed, vertical tab, form feed, carriage return; bytes from
// 0x80 up never count as blank.
constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The text of one line read up to its line feed (not included): a line that
// ended in a line feed loses one carriage return before it, and the file's
// first line loses a byte-order mark.
std::string_view LineText(std::string_view raw, bool endedInLineFeed, bool firstLine);

enum class LineKind {
    Ignored,  // empty, a comment, or a key line that stores nothing
    Header,   // `name` is the section's name
    Key,      // `name` is the key, `value` its value
};

struct ParsedLine {
    LineKind kind = LineKind::Ignored;
    std::string_view name;
    std::string_view value;
};

ParsedLine ParseLine(std::string_view line);

// A key that would read back as something else (a header, a comment, or
// nothing at all) is written behind one blank, which the reading removes.
constexpr bool NeedsLeadingBlank(std::string_view key) {
    return key.empty() || key.front() == '[' || key.front() == '#' || key.starts_with("//");
}

// The name of a numbered section: the prefix and the number in decimal
// ("Car" and 3 make "Car3").
std::string NumberedSectionName(std::string_view prefix, int number);

// The two lines the plug-in writes: a section header and a key line.
inline void PutSectionLine(WholeFileWriter& out, std::string_view name) { PutText(out, "[", name, "]", kLineEnd); }
inline void PutKeyLine(WholeFileWriter& out, std::string_view key, std::string_view value) {
    PutText(out, NeedsLeadingBlank(key) ? " " : "", key, "=", value, kLineEnd);
}

}  // namespace ini
