/*
 * Turns a player's display_id into the photo and model names of its model row; without a row it
 * logs a warning and uses fixed default names instead.
 */
#include "economy/profile/api/PlayerUserInfo.h"

#include "framework/log/MyLog.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"

namespace game::profile {

PlayerUserInfo::PlayerUserInfo(Ref<PlayerInfo> info) : playerInfo(std::move(info)) {
    const Ref<model_ITEM> row = TableMgr::singleton()->_Model->GetItemByID(playerInfo->display_id);
    if (!row)
        MyLog::LogWarning("player display template error id is{0},are you old player?", playerInfo->display_id);
    photo = row ? row->headimg : "yadianna";
    model = row ? row->paintingName : "Yadianna";
}

} // namespace game::profile
