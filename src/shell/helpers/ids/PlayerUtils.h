#pragma once

#include "base/NullableString.h"

namespace game {

class PlayerInfo;
enum class PlayerType;

namespace PlayerUtils {

/// The number of digits of the server id, the server id and the user id in a row: user 5 on server 12 is "2125".
std::string GetRoleIdByPlayer(int uid, int serverId);
std::string GetRoleId(const PlayerInfo& player);
/// What cannot be read is logged and becomes -1.
bool GetUidServerIdByRoleId(std::string_view roleId, int& uid, int& serverId);
/// The number in that slice of the text; logs and gives -1 when there is none.
int GetIntByLength(std::string_view text, int startIndex, int length);

/// A name that the word filter accepts. A negative limit stands for the tuning value. Null, and logged, when the limits
/// cross or that kind of player has no names.
NullableString GetRandomName(PlayerType type, int min = -1, int max = -1);

} // namespace PlayerUtils

} // namespace game
