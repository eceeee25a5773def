#pragma once

// What the windows that name a character say about a name.

#include <string>

namespace game::NameTexts {

/// A message.
constexpr int WrongFormatTip = 27;

// Texts.
constexpr int WrongFormat = 438;
constexpr int NameTaken = 439;
constexpr int ForbiddenWord = 440;

// Both tell the limits of a name's length, in wide characters.
std::string LengthHint();
std::string WrongLength();

} // namespace game::NameTexts
