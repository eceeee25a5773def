/*
 * Splits remaining seconds into minutes and seconds by division and remainder, and puts the client
 * text ZeroText before a part below TimeAddZeroLimit.
 */
#include "modes/dungeon/ui/CountdownText.h"

#include "modes/dungeon/Values.h"
#include "ui/text/ClientString.h"

namespace game::dungeon {

namespace {

constexpr int ZeroText = 552;

std::string Part(int value) {
    return value < Values::TimeAddZeroLimit ? ClientText(ZeroText) + std::to_string(value) : std::to_string(value);
}

} // namespace

std::string MinutesSecondsText(int textId, int remaining) {
    return ClientText(textId, Part(remaining / Values::SecondOfMinute), Part(remaining % Values::SecondOfMinute));
}

} // namespace game::dungeon
