#pragma once

#include <string>

namespace game::dungeon {

/// The text `textId` of the string table with the minutes and the seconds of `remaining`, as the dungeon's countdowns
/// show them: a part below `Values::TimeAddZeroLimit` gets the table's leading-zero text in front.
std::string MinutesSecondsText(int textId, int remaining);

} // namespace game::dungeon
