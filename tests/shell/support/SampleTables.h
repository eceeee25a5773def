#pragma once

// Sample tables with a few cells changed, in the form that GameTest::SetTable takes:
//
//     SetTable("piece", SampleWith("piece", {{1004, {{"zb_currency_count", "99"}}}}));

#include "tests/paths/Paths.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace game {

/// The sample table of that name with some cells replaced, row id to (column, value), and `extraRows` after its rows.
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
            for (size_t i = 0; i < titles.size() && i < parts.size(); ++i)
                if (const auto cell = row->second.find(titles[i]); cell != row->second.end())
                    parts[i] = cell->second;
        for (size_t i = 0; i < parts.size(); ++i)
            lines += (i ? "|" : "") + parts[i];
        lines += "\n";
    }
    return lines + extraRows;
}

} // namespace game
