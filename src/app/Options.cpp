/*
 * Turns the argument list into checked options: CLI11 writes each value into an Options object,
 * the size is parsed from its text, and the content folder and a named play file must exist. A
 * user's mistakes caught here leave as Argument errors, while --help prints the text and yields no
 * options.
 */
#include "app/Options.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/render/Picture.h"

#include <CLI/CLI.hpp>

namespace game {

namespace {

// The numbered places are filled in Parse from ScriptPlayer's own limits, in the order of the
// arguments there, so the help follows a changed limit.
constexpr const char* PlayHelp = R"(The lines of a --play file:
  wait NODE   until that node is active; NODE is a node's name or a path of names, such as LoginUI/Confirm
  tap NODE    waits until the node can be hit, then taps it
  type TEXT   into the selected field
  back        the back key (Escape)
  shot NAME   saves a screenshot as PNG in the folder of --shots; NAME is a plain file name, with no folder
  quit        ends with exit code 0
A wait that has lasted {0} seconds and {1} frames, or {2} seconds however few frames ran, ends the program with exit
code 1, naming the line; so does a file of more than {3} MB or {4} steps (each lap of a repeat counted), a line of
more than {5} bytes (a comment too), a file with nothing to play, a shot that cannot be written whole, and a quit
before the last line has been played, whether SIGINT or SIGTERM asked for it or the game quit of itself.)";

} // namespace

// "1280x720" splits at index 4 into 1280 and 720. Both outputs are written before the range check,
// so they hold the rejected numbers after a throw.
void ParseScreenSize(const std::string& text, int& width, int& height) {
    constexpr int Smallest = 64;
    const size_t cross = text.find('x');
    width = ParseIntOr(text.substr(0, cross), 0);
    // Without an x, the line above takes the whole text as the width, and the height of 0 fails
    // the minimum, so "1280" alone is rejected.
    height = cross == std::string::npos ? 0 : ParseIntOr(text.substr(cross + 1), 0);
    if (std::min(width, height) < Smallest || std::max(width, height) > Picture::MaxSide)
        Throw(ErrorKind::Argument,
              Format("--size takes WxH, each from {0} to {1}, not \"{2}\"", Smallest, Picture::MaxSide, text));
}

std::optional<Options> Options::Parse(std::vector<std::string> arguments, std::ostream& help) {
    Options options;
    // The defaults go through the same text and parser as a given --size, so ParseScreenSize runs
    // either way.
    std::string size = Format("{0}x{1}", options.width, options.height);

    CLI::App app("The game's client.", "doziv");
    app.add_option("--content", options.contentFolder, "The game's content (default: ./content)")->type_name("DIR");
    app.add_option("--data-dir", options.dataFolder, "Settings, logs and downloads (default: $XDG_DATA_HOME/doziv)")
        ->type_name("DIR");
    app.add_option("--login-url", options.loginUrl, "Overrides the configured login address")->type_name("URL");
    app.add_option("--im-address", options.imAddress, "Overrides the configured messaging address")
        ->type_name("HOST:PORT");
    app.add_option("--size", size, "The window's size (default: " + size + ")")->type_name("WxH");
    app.add_flag("--headless", options.headless, "Run without a window and without sound");
    app.add_option("--play", options.playFile, "Feed input from a file")->type_name("FILE");
    app.add_option("--shots", options.shotFolder, "Where the screenshots of --play go (default: shots in --data-dir)")
        ->type_name("DIR");
    app.footer(Format(PlayHelp, ScriptPlayer::PatienceSeconds, ScriptPlayer::PatienceFrames,
                      ScriptPlayer::StalledSeconds, ScriptPlayer::FileBytesLimit >> 20, ScriptPlayer::StepLimit,
                      ScriptPlayer::LineBytesLimit));
    try {
        std::ranges::reverse(arguments); // the parser takes them from the back
        app.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // CLI11 derives CallForHelp from ParseError, so this handler has to stand first, or --help
        // would end as an error.
        help << app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        Throw(ErrorKind::Argument, std::string(error.what()) + " (see --help)");
    }

    ParseScreenSize(size, options.width, options.height);
    // Checked only after parsing, so --help works without a content folder.
    if (!Directory::Exists(options.contentFolder))
        Throw(ErrorKind::Argument, Format("there is no content folder \"{0}\" (see --content)", options.contentFolder));
    if (!options.playFile.empty() && !File::Exists(options.playFile))
        Throw(ErrorKind::Argument, Format("there is no file \"{0}\" to play", options.playFile));
    return options;
}

} // namespace game
