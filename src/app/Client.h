#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace game {

/// The whole program: reads the arguments after its name, runs the game until it quits and gives the exit code. That is
/// 0 after an orderly quit, which SIGINT and SIGTERM also ask for, 1 after a failure and 2 for a wrong command line;
/// the last two write one line to `errors`. With --play, a failure is also a file with nothing to play, a shot that
/// could not be written whole, and a quit before the file's last line was played, whether a signal asked for it or the
/// game itself quit (its window closed, a dialog's answer): the game still quits in good order, and then the line names
/// the file's line under way.
int RunClient(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors);

} // namespace game
