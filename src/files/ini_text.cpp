/*
 * Cuts a raw line down to its text, then sorts it into a section header, a key=value line or
 * nothing; LineText runs first, so ParseLine never sees a line end.
 */
#include "files/ini_text.h"

namespace ini {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view SectionName(std::string_view line) {
    // For "[Main] " last stops at index 5, giving "Main"; the final non-blank character is dropped
    // whatever it is.
    std::size_t last = line.size() - 1;
    while (last > 0 && IsBlank(line[last])) --last;
    // Everything between the opening bracket and the last non-blank character.
    return last == 0 ? std::string_view() : line.substr(1, last - 1);
}

}  // namespace

std::string NumberedSectionName(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

std::string_view LineText(std::string_view raw, bool endedInLineFeed, bool firstLine) {
    // A carriage return is dropped only before a line feed.
    if (endedInLineFeed && !raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (firstLine && raw.starts_with(kByteOrderMark)) raw.remove_prefix(kByteOrderMark.size());
    return raw;
}

ParsedLine ParseLine(std::string_view line) {
    if (line.empty() || line.starts_with("//") || line.front() == '#') return {};
    if (line.front() == '[') return {LineKind::Header, SectionName(line), {}};

    // Leading '=' are skipped: "==a=b" gives key "a" and value "b"; a line ending at its key's '='
    // is no key.
    const std::size_t keyStart = line.find_first_not_of('=');
    if (keyStart == std::string_view::npos) return {};
    const std::size_t equals = line.find('=', keyStart);
    if (equals == std::string_view::npos || equals + 1 == line.size()) return {};
    std::string_view key = line.substr(keyStart, equals - keyStart);
    while (!key.empty() && IsBlank(key.front())) key.remove_prefix(1);
    return {LineKind::Key, key, line.substr(equals + 1)};
}

}  // namespace ini
