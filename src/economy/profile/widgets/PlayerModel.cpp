/*
 * Shows a player's model and, once FollowOwnPlayer has been called, changes it whenever the player
 * logic reports another choice. The mood is kept by that logic: SetModelAction plays and stores
 * it, PlayKeptMood plays it again.
 */
#include "economy/profile/widgets/PlayerModel.h"

#include "economy/profile/api/IPlayerUserLogic.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"

namespace game::profile {

void PlayerModel::Describe(Class<PlayerModel>& c) {
    c.Base<CardModel>();
}

void PlayerModel::FollowOwnPlayer() {
    isOwn = true;
    GetPlayerLogic<IPlayerUserLogic>()->OnDisplayChangeEvent.Add<&PlayerModel::ChangeDisplay>(this);
    PlayKeptMood();
}

Task<> PlayerModel::ChangeDisplay(int resId) {
    const Ref<model_ITEM> row = TableMgr::singleton()->_Model->GetItemByID(resId);
    if (!row)
        co_return MyLog::LogError("missing element in model resid = {0}", resId);
    SetModelId(resId);
    co_await ChangeModel(row->paintingName);
    // Waits for ChangeModel, so the fade starts with the new painting.
    FadeAnim(true);
}

void PlayerModel::SetModelObj(const Ref<Node>& o) {
    CardModel::SetModelObj(o);
    // A new model object has not played the mood yet. Other players' models are left out, as the
    // kept mood is the own player's.
    if (isOwn)
        PlayKeptMood();
}

void PlayerModel::PlayKeptMood() {
    // Zero or less stands for no kept mood.
    if (const int mood = GetPlayerLogic<IPlayerUserLogic>()->GetModelAction(); mood > 0)
        PlayLihuiAnim(static_cast<LihuiAnim_Enum>(mood), AniLayer::Face);
}

void PlayerModel::SetModelAction(LihuiAnim_Enum action) {
    PlayLihuiAnim(action, AniLayer::Face);
    GetPlayerLogic<IPlayerUserLogic>()->ChangeModelAction(static_cast<int>(action));
}

} // namespace game::profile
