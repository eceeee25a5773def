/*
 * Converts between role ids and their server and user ids, and picks random player names. A role
 * id begins with the length of its server id, which tells the reader where the user id starts.
 * Reading goes through GetIntByLength, which turns a bad slice into a logged -1.
 */
#include "shell/helpers/ids/PlayerUtils.h"

#include "base/Parse.h"
#include "framework/log/MyLog.h"
#include "records/player/PlayerInfo.h"
#include "tables/TableMgr.h"
#include "tables/rows/texts/player_name_Table.h"
#include "tables/values/Value_Table.h"

namespace game::PlayerUtils {

std::string GetRoleIdByPlayer(int uid, int serverId) {
    // The count takes one character when read back, so the server id may have at most nine digits.
    return Format("{0}{1}{2}", ToString(serverId).size(), serverId, uid);
}

std::string GetRoleId(const PlayerInfo& player) {
    return GetRoleIdByPlayer(player.user_id, player.netID().app_id);
}

// For "2125", serverDigits is 2 and uidStart 3, which gives server 12 and user 5. Both results are
// set to -1 first, so they are defined even when the first character is no digit.
bool GetUidServerIdByRoleId(std::string_view roleId, int& uid, int& serverId) {
    uid = serverId = -1;
    const int serverDigits = GetIntByLength(roleId, 0, 1);
    if (serverDigits < 0)
        return false;
    const int uidStart = 1 + serverDigits;
    serverId = GetIntByLength(roleId, 1, serverDigits);
    // In a text that is too short the length turns negative, as for "31", where it is 2 - 4 = -2.
    // GetIntByLength rejects that.
    uid = GetIntByLength(roleId, uidStart, static_cast<int>(roleId.size()) - uidStart);
    return serverId != -1 && uid != -1;
}

int GetIntByLength(std::string_view text, int startIndex, int length) {
    // Subtracting the start, already known not to be negative, avoids the overflow that startIndex
    // + length could cause. A start beyond the end makes the right side negative and fails too, so
    // substr below cannot throw.
    if (startIndex < 0 || length < 0 || length > static_cast<int>(text.size()) - startIndex) {
        MyLog::LogError("PlayerUtils GetIntByLength length error str={0},starindex={1},length={2}", text, startIndex,
                        length);
        return -1;
    }
    if (int value; TryParseInt(text.substr(startIndex, length), value))
        return value;
    MyLog::LogError("PlayerUtils GetIntByLength convert error str={0},starindex={1},length={2}", text, startIndex,
                    length);
    return -1;
}

NullableString GetRandomName(PlayerType type, int min, int max) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (min < 0)
        min = tables->values->player_name_min_length;
    if (max < 0)
        max = tables->values->player_name_max_length;
    // Checked after the tuning values are filled in, because one given limit can cross the other's
    // default: min 20 with max -1 fails when the tuning maximum is 12.
    if (max < min) {
        MyLog::LogError("PlayerUtils-GetRandomName min size cannot bigger than max");
        return nullptr;
    }
    const Ref<player_name_Table> names = tables->_PlayerNameDic.Get(type);
    if (!names) {
        MyLog::LogError("PlayerUtils-GetRandomName cannot find table {0}", type);
        return nullptr;
    }
    return names->GetRandomName(min, max);
}

} // namespace game::PlayerUtils
