/*
 * Shows one step of the fund and fetches its reward. Init looks up the step and must run first,
 * since the refresh and the tap both work from the config and id it stores. A tap asks the logic
 * for a refusal and then the server. Only a granted answer records the step, after which the row
 * redraws itself from that record.
 */
#include "economy/growth_fund/ui/GrowFundRewardItemUI.h"

#include "economy/growth_fund/Tables.h"
#include "economy/growth_fund/api/IGrowFundLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "records/growth_fund/Remote.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::growth_fund {
namespace {

// Takes the player's level first, then the step's.
constexpr int LevelsText = 4500;
constexpr int LevelTooLowTip = 4700;
constexpr int NotBoughtTip = 4701;

} // namespace

void GrowFundRewardItemUI::Describe(Class<GrowFundRewardItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GrowFundRewardItemUI::needLevelText>();
    c.Field<&GrowFundRewardItemUI::titleText>();
    c.Field<&GrowFundRewardItemUI::currentLevelText>();
    c.Field<&GrowFundRewardItemUI::rewardRoot>();
    c.Field<&GrowFundRewardItemUI::alreadyFatchTag>();
    c.Field<&GrowFundRewardItemUI::fatchRewardBtn>();
    c.Field<&GrowFundRewardItemUI::reachLevelColor>();
    c.Field<&GrowFundRewardItemUI::unreachLevelColor>();
    c.Method<&GrowFundRewardItemUI::OnClickFatchRewardBtn>();
}

void GrowFundRewardItemUI::Init(int levelRewardID) {
    mLevelRewardID = levelRewardID;
    config = fund_Table::Find(levelRewardID);
    const Ref<IGrowFundLogic> logic = GetPlayerLogic<IGrowFundLogic>();
    if (!config) {
        SetActive(fatchRewardBtn, false);
        return;
    }
    SetText(needLevelText, config->grade);
    const int level = logic->PlayerLevel();
    SetColor(currentLevelText, level >= config->grade ? reachLevelColor : unreachLevelColor);
    SetText(currentLevelText, ClientText(LevelsText, level, config->grade));
    if (const Ref<fund_s_ITEM> text = fund_s_Table::Find(levelRewardID))
        SetText(titleText, text->name);
    if (rewardRoot) {
        // Clears the grids of an earlier Init, which would otherwise stand beside the new ones.
        DestroySubTrans(rewardRoot);
        const Ref<reward::IRewardLogic> grids = GetPlayerLogic<reward::IRewardLogic>();
        const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(config->reward);
        if (rewards)
            for (const Reward& reward : *rewards)
                grids->CreateRewardGrid(reward, rewardRoot, true);
    }
    RefreshFatchStatus();
}

void GrowFundRewardItemUI::RefreshFatchStatus() {
    const Ref<IGrowFundLogic> logic = GetPlayerLogic<IGrowFundLogic>();
    if (!config) {
        SetActive(fatchRewardBtn, false);
        return;
    }
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    if (logic->IsLevelRewardAlreadyFetch(mLevelRewardID)) {
        SetActive(alreadyFatchTag, true);
        SetActive(fatchRewardBtn, false);
    } else {
        SetActive(alreadyFatchTag, false);
        if (fatchRewardBtn)
            effects->ShowGray(fatchRewardBtn, logic->PlayerLevel() < config->grade);
    }
    // Comes last because it overrides the level's verdict: at level 30 a step of grade 20 is first
    // drawn without grey, then greyed while the package is not bought. If no package is found, the
    // level's verdict stands.
    if (const Ref<shop::ShopItem> package = logic->GetShopItemPic(); package && !IsBought(*package) && fatchRewardBtn)
        effects->ShowGray(fatchRewardBtn, true);
}

void GrowFundRewardItemUI::OnClickFatchRewardBtn() {
    if (!config)
        return;
    const Ref<IGrowFundLogic> logic = GetPlayerLogic<IGrowFundLogic>();
    switch (logic->RefusalOfFetch(mLevelRewardID)) {
    case FetchRefusal::NotBought:
        return ShowTip(NotBoughtTip);
    case FetchRefusal::LevelTooLow:
        return ShowTip(LevelTooLowTip);
    case FetchRefusal::None:
        break;
    // NoStep and Fetched end here without a tip.
    default:
        return;
    }
    // Copied for the callback, so the answer is recorded for the step that was tapped even if Init
    // gives this row another one meanwhile.
    const int id = mLevelRewardID, rewardId = config->reward;
    Player::Me()
        ->SendR(IGrowFundServer::FetchFundLevelReward, id)
        .SetCallback([self = Ref(this), logic, id, rewardId](bool answered, bool granted) {
            if (!answered || !granted)
                return;
            // The reply may come after a relogin took the player away.
            if (const auto rewards = FindPlayerLogic<reward::IRewardLogic>())
                if (const Ref<RewardSet> set = rewards->GetRewardSet(List<int>{rewardId}))
                    rewards->ShowRewardList(set, eRewardDisplayType::Common);
            // Recorded before the redraw, which reads this record to swap the button for the mark.
            logic->AddFetched(id);
            self->RefreshFatchStatus();
        });
}

} // namespace game::growth_fund
