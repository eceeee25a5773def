#pragma once

// Sample tables with a few cells changed, in the form that GameTest::SetTable takes:
//
//     SetTable("piece", SampleWith("piece", {{1004, {{"zb_currency_count", "99"}}}}));

#include "tests/paths/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

/// The sample table of that name with some cells replaced, row id to (column, value), and `extraRows` after its rows.
/// A column the table lacks throws, so that a test cannot go on with the sample's own value unawares.
inline std::string SampleWith(const std::string& table, const std::map<int, std::map<std::string, std::string>>& cells,
                              const std::string& extraRows = {}) {
    std::ifstream file(ContentDir() + "/Table/" + table + ".txt");
    std::string lines, line;
    std::vector<std::string> titles;
    for (int n = 0; std::getline(file, line); ++n) {
        if (n == 0)
            continue; // the kinds of the columns
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            parts.push_back(line.substr(start, tab - start));
        parts.push_back(line.substr(start));
        if (n == 1)
            titles = parts;
        else if (const auto row = cells.find(std::atoi(parts[0].c_str())); row != cells.end())
            for (const auto& [column, value] : row->second) {
                const auto at = std::find(titles.begin(), titles.end(), column);
                if (at == titles.end())
                    throw std::runtime_error(table + " has no column " + column);
                parts.resize(std::max(parts.size(), titles.size())); // a row may leave its last cells out
                parts[at - titles.begin()] = value;
            }
        for (size_t i = 0; i < parts.size(); ++i)
            lines += (i ? "|" : "") + parts[i];
        lines += "\n";
    }
    return lines + extraRows;
}

/// The file of a table in the form that SampleWith gives, for the stand-in alone: `server.SetTable(name,
/// TableFile(...))` changes what the stand-in reads after the client has read the sample, as goods stocked before their
/// row changed.
inline std::string TableFile(std::string lines) {
    std::replace(lines.begin(), lines.end(), '|', '\t');
    // A file begins with a line for people.
    return lines.substr(0, lines.find('\n')) + "\n" + lines;
}

} // namespace game
