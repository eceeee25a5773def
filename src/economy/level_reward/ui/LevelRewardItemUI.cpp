/*
 * Draws a gift row and takes its claim. Init stores the ID and fills the texts, colour and
 * rewards, then leaves the tag and button to RefreshFatchStatus. A tap only sends the request; the
 * widget changes when the logic raises fatchLevelRewardEvent, which it hears between OnEnable and
 * OnDisable, and OnFatchRewardSuccess then redraws the status part alone.
 */
#include "economy/level_reward/ui/LevelRewardItemUI.h"

#include "economy/level_reward/Tables.h"
#include "economy/level_reward/api/ILevelRewardClientLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffectMgr.h"

namespace game::level_reward {
namespace {

constexpr int LevelsText = 4500;

} // namespace

void LevelRewardItemUI::Describe(Class<LevelRewardItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&LevelRewardItemUI::needLevelText>();
    c.Field<&LevelRewardItemUI::titleText>();
    c.Field<&LevelRewardItemUI::currentLevelText>();
    c.Field<&LevelRewardItemUI::rewardRoot>();
    c.Field<&LevelRewardItemUI::alreadyFatchTag>();
    c.Field<&LevelRewardItemUI::fatchRewardBtn>();
    c.Field<&LevelRewardItemUI::reachLevelColor>();
    c.Field<&LevelRewardItemUI::unreachLevelColor>();
    c.Method<&LevelRewardItemUI::OnClickFatchRewardBtn>();
}

void LevelRewardItemUI::OnEnable() {
    UIItemWidget::OnEnable();
    GetPlayerLogic<ILevelRewardClientLogic>()->fatchLevelRewardEvent.Add<&LevelRewardItemUI::OnFatchRewardSuccess>(
        this);
}

void LevelRewardItemUI::OnDisable() {
    UIItemWidget::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const auto logic = FindPlayerLogic<ILevelRewardClientLogic>())
        logic->fatchLevelRewardEvent.Remove<&LevelRewardItemUI::OnFatchRewardSuccess>(this);
}

void LevelRewardItemUI::Init(int levelRewardID) {
    // Stored before the row is looked up, because the event handler, the status refresh and the
    // click all read it.
    mLevelRewardID = levelRewardID;
    const Ref<LevelGift_ITEM> row = LevelGift_Table::Find(levelRewardID);
    const Ref<ILevelRewardClientLogic> logic = GetPlayerLogic<ILevelRewardClientLogic>();
    if (!row) {
        // With no row there is nothing to claim, so the button is hidden and the other nodes stay
        // as they are.
        SetActive(fatchRewardBtn, false);
        return;
    }
    SetText(needLevelText, row->level);
    const int level = logic->PlayerLevel();
    // The bound is inclusive: for a gift at level 30, a player at 29 gets unreachLevelColor and
    // one at 30 gets reachLevelColor.
    SetColor(currentLevelText, level < row->level ? unreachLevelColor : reachLevelColor);
    SetText(currentLevelText, ClientText(LevelsText, level, row->level));
    if (const Ref<LevelGift_s_ITEM> text = LevelGift_s_Table::Find(levelRewardID))
        SetText(titleText, text->name);
    // Clears earlier grids, so that a repeated Init doesn't add the rewards twice.
    ClearChildren(rewardRoot);
    const Ref<reward::IRewardLogic> grids = GetPlayerLogic<reward::IRewardLogic>();
    const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(row->reward);
    if (rewards && rewardRoot)
        for (const Reward& reward : *rewards)
            grids->CreateRewardGrid(reward, rewardRoot, true);
    RefreshFatchStatus();
}

void LevelRewardItemUI::RefreshFatchStatus() {
    const Ref<LevelGift_ITEM> row = LevelGift_Table::Find(mLevelRewardID);
    const Ref<ILevelRewardClientLogic> logic = GetPlayerLogic<ILevelRewardClientLogic>();
    if (!row) {
        SetActive(fatchRewardBtn, false);
        return;
    }
    // The tag and the button exclude each other: a claimed gift shows its mark, an unclaimed one
    // its button.
    const bool claimed = logic->IsFatchReward(mLevelRewardID);
    SetActive(alreadyFatchTag, claimed);
    SetActive(fatchRewardBtn, !claimed);
    // Grey stays tappable, and a tap gives the reason.
    if (!claimed && fatchRewardBtn)
        UIEffectMgr::singleton()->ShowGray(fatchRewardBtn, logic->PlayerLevel() < row->level);
}

// Listening items hear the claims of other gifts too, so the ID picks out the one to redraw.
void LevelRewardItemUI::OnFatchRewardSuccess(int levelRewardID) {
    if (levelRewardID == mLevelRewardID)
        RefreshFatchStatus();
}

void LevelRewardItemUI::OnClickFatchRewardBtn() {
    GetPlayerLogic<ILevelRewardClientLogic>()->RequestFatchLevelRewardAsync(mLevelRewardID);
}

} // namespace game::level_reward
