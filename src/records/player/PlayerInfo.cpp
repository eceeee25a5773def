/*
 * Applies pushed changes to a player summary and keeps the player's network id once it is built.
 */
#include "records/player/PlayerInfo.h"

#include "framework/time/TimeMgr.h"
#include "records/common/AsyncValue.h"

namespace game {

ObjectNetGuid PlayerInfo::netID() const {
    // app_id and guid must be set before the first call, since later changes to them don't alter
    // the stored id.
    if (!_netID)
        _netID = ObjectNetGuid::make(app_id, guid);
    return *_netID;
}

bool PlayerInfo::ChangeValue(eAsyncPlayerStateType changeType, const Ref<AsyncValueBase>& v) {
    using enum eAsyncPlayerStateType;
    switch (changeType) {
    case Name:
        name = Cast<AsyncValueString>(v)->v;
        break;
    case Level:
        level = Cast<AsyncValueInt>(v)->v;
        break;
    // No online flag is kept: true stamps lastOnLineTime and false stamps lastOffLineTime.
    case OnLine:
        (Cast<AsyncValueBool>(v)->v ? lastOnLineTime : lastOffLineTime) = TimeMgr::singleton()->Now();
        break;
    case Display:
        display_id = Cast<AsyncValueInt>(v)->v;
        break;
    case BattleValue:
        battleValue = Cast<AsyncValueInt64>(v)->v;
        break;
    case HistoryMaxBattleValue:
        rankingBattleValue = {Cast<AsyncValueInt64>(v)->v, TimeMgr::singleton()->totalSecond()};
        break;
    case HeadImage:
        HeadImgID = Cast<AsyncValueInt>(v)->v;
        break;
    case HeadFrame:
        HeadFrameID = Cast<AsyncValueInt>(v)->v;
        break;
    case ArenaDefenseTeamBattleValue:
        arenaDefenseTeamBattleValue = Cast<AsyncValueInt64>(v)->v;
        break;
    // Combined values end here too: Normal is 15, or 1 + 2 + 4 + 8, and matches no single case.
    // Nothing is changed and no event is raised.
    default:
        return false;
    }
    // Raised after the assignment, so listeners already find the new value in the player.
    onChangeValue.Raise(this, changeType, v);
    return true;
}

} // namespace game
