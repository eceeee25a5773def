/*
 * Keeps a flag telling whether a gift can be claimed, and takes a claim through local check,
 * server request and local record. Load connects the page, the level-up event and the badge;
 * OnStart then computes the flag for the first time. Level-ups and accepted claims compute it
 * again, and the badge only reads it.
 */
#include "economy/level_reward/LevelRewardClientLogic.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/level_reward/Tables.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "records/level_reward/Remote.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"

namespace game::level_reward {
namespace {

constexpr const char* PagePath = "UI/LevelReward/LevelRewardActivityUI";
constexpr int LevelRewardSystem = 21;

constexpr int UnknownGiftTip = 3501;
constexpr int AlreadyFetchedTip = 3502;
constexpr int LevelNotReachedTip = 3503;

} // namespace

void LevelRewardClientLogic::Load() {
    LevelRewardPublicLogic::Load();
    const Ref<ComplexChild> page = New<ComplexChild>(PagePath);
    page->redPointType = RedPointEnum::PointType::ActivityLevelRewardBtn;
    GetPlayerLogic<activity::IActivityClientLogic>()->RegisterActivity(activity::ActivityEnum::LevelGift, page);
    GetPlayerLogic<profile::IPlayerUserLogic>()->onLevelUpEvent.Add<&LevelRewardClientLogic::OnLevelUpFunc>(this);
    RedPointManager::RegisterRedData(RedPointEnum::PointType::ActivityLevelRewardBtn, this,
                                     [this] { return RedCount(); });
}

void LevelRewardClientLogic::OnStart() {
    LevelRewardPublicLogic::OnStart();
    UpdateCanFatchRewardState();
}

// The open state is asked at each count, so the flag need not be recomputed when the system opens.
// The badge counts 1 however many gifts wait.
int LevelRewardClientLogic::RedCount() const {
    if (!GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->GetOpenState(LevelRewardSystem))
        return 0;
    return isCanFatchReward ? 1 : 0;
}

void LevelRewardClientLogic::OnLevelUpFunc(int, int) {
    UpdateCanFatchRewardState();
}

// At level 10, with gifts for levels 5, 10 and 20 and the first claimed, one is claimable and the
// flag is set. Without a table it is false.
void LevelRewardClientLogic::UpdateCanFatchRewardState() {
    int claimable = 0;
    if (const Ref<LevelGift_Table> gifts = LevelGift_Table::singleton())
        for (const Ref<LevelGift_ITEM>& row : gifts->items())
            if (!IsFatchReward(row->ID) && row->level <= PlayerLevel())
                ++claimable;
    isCanFatchReward = claimable >= 1;
}

Task<bool> LevelRewardClientLogic::RequestFatchLevelRewardAsync(int levelRewardID) {
    switch (CheckFatchLevelReward(levelRewardID)) {
    case ECheckFatchLevelReward::Success:
        break;
    case ECheckFatchLevelReward::Error_Reward_Already_Fatch:
        ShowTip(AlreadyFetchedTip);
        co_return false;
    case ECheckFatchLevelReward::Error_Level_Not_Reach:
        ShowTip(LevelNotReachedTip);
        co_return false;
    default:
        ShowTip(UnknownGiftTip);
        co_return false;
    }
    if (!co_await SendR(ILevelRewardServer::RequestFatchLevelReward, levelRewardID))
        co_return false;
    // The claim is recorded before the event is raised, so listeners already find the gift
    // claimed. A failed request returns earlier and changes nothing.
    FatchLevelReward(levelRewardID);
    fatchLevelRewardEvent.Raise(levelRewardID);
    UpdateCanFatchRewardState();
    co_return true;
}

} // namespace game::level_reward
