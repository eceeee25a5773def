#pragma once

// Writes the binary table files of a content folder. A row is stored finished, and finishing one may take other tables
// and the rules of any feature: a reward row asks whether its items stack. So the converter starts the client itself,
// headless and offline, and writes the rows that it has built.

#include <string>

namespace game::tool {

struct ConvertOptions {
    std::string content;
    std::string output;
    /// Empty for the configured one.
    std::string language = {};
};

/// Reads the texts only, also where the content has binary files. Reports on stderr, and gives false after an error
/// line; one during loading means that nothing is written. It needs the engine to itself.
bool ConvertTables(const ConvertOptions& options);

} // namespace game::tool
