// The player's guide (docs/players.md) as the tests read it: its lines, the
// tables under a heading, and the quoted texts of a cell.
#pragma once
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

inline std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(ORVEX_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells of a table line; a backslash before a pipe keeps the pipe.
inline std::vector<std::string> TableCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '|' && line[i - 1] != '\\') {
            cells.push_back(Trim(cell));
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return cells;
}

using GuideRows = std::vector<std::vector<std::string>>;

// The lines of the guide's "## " section, its heading left out.
inline std::vector<std::string> GuideSectionLines(const std::string& heading) {
    std::vector<std::string> section;
    bool inSection = false;
    for (const std::string& line : Lines(ReadSourceFile("docs/players.md"))) {
        if (line.rfind("## ", 0) == 0) {
            if (inSection) break;
            inSection = line == "## " + heading;
        } else if (inSection) {
            section.push_back(line);
        }
    }
    return section;
}

// The cells of the body rows of the first table among the lines.
inline GuideRows FirstTableRows(const std::vector<std::string>& lines) {
    GuideRows rows;
    int tableLine = 0;
    for (const std::string& line : lines) {
        if (line.rfind("|", 0) != 0) {
            if (tableLine > 0) break;
            continue;
        }
        if (tableLine++ < 2) continue;  // the header and its rule
        rows.push_back(TableCells(line));
    }
    return rows;
}

// The cells of the body rows of the first table under a "## " heading.
inline GuideRows GuideTable(const std::string& heading) { return FirstTableRows(GuideSectionLines(heading)); }

// Each "### " heading under a "## " heading, with the body rows of its first
// table (none for a subsection without a table).
inline std::vector<std::pair<std::string, GuideRows>> GuideSubsections(const std::string& heading) {
    std::vector<std::pair<std::string, std::vector<std::string>>> parts;
    for (const std::string& line : GuideSectionLines(heading)) {
        if (line.rfind("### ", 0) == 0) parts.push_back({line.substr(4), {}});
        else if (!parts.empty()) parts.back().second.push_back(line);
    }
    std::vector<std::pair<std::string, GuideRows>> subsections;
    for (const auto& [name, lines] : parts) subsections.push_back({name, FirstTableRows(lines)});
    return subsections;
}

inline std::vector<std::string> QuotedTexts(const std::string& cell) {
    std::vector<std::string> texts;
    const std::regex quoted("\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), quoted); it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1]);
    return texts;
}
