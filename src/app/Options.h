#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The client's command line.
struct Options {
    /// Takes the arguments after the program's name. Gives nothing after answering `--help`; throws Argument, with one
    /// line for the user, for a wrong option or a folder or file that does not exist.
    static std::optional<Options> Parse(std::vector<std::string> arguments, std::ostream& help);

    std::string contentFolder = "content";
    std::string dataFolder; // empty: the user's
    std::string loginUrl;   // empty: the configured one
    std::string imAddress;  // the same
    std::string playFile;
    std::string shotFolder; // empty: "shots" in the data folder
    int width = 1280;
    int height = 720;
    bool headless = false;
};

/// "1280x720". Throws Argument.
void ParseScreenSize(const std::string& text, int& width, int& height);

} // namespace game
