/*
 * Picks one member when the window is created, then fills the portrait, labels and rewards once
 * that member's profile arrives. CreateImp stores the member in todayStar and RefreshTodayStar
 * reads it, so the pick has to come first. The damage total comes from the member's own battle
 * data, not from the profile reply, and the same total selects the reward row.
 */
#include "social/guild/ui/boss/UnionStarOfKillTipUI.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "shell/player/Player.h"
#include "social/guild/Tables.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "ui/widgets/text/MillionText.h"

namespace game::guild {

void UnionStarOfKillTipUI::Describe(Class<UnionStarOfKillTipUI>& c) {
    c.Base<View>();
    c.Field<&UnionStarOfKillTipUI::nameTxt>();
    c.Field<&UnionStarOfKillTipUI::headRoot>();
    c.Field<&UnionStarOfKillTipUI::rewardRoot>();
    c.Field<&UnionStarOfKillTipUI::SumDamageTxt>();
    c.Method<&UnionStarOfKillTipUI::OnClickCloseBtn>();
}

void UnionStarOfKillTipUI::CreateImp() {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    // RefreshTodayStar dereferences the star straight away, so both empty cases, no guild and no
    // top member, close the window before it is called.
    if (!logic->selfUnion) {
        Close();
        return;
    }
    todayStar = logic->selfUnion->GetMaxDamageMember();
    if (!todayStar) {
        Close();
        return;
    }
    RefreshTodayStar();
}

Task<> UnionStarOfKillTipUI::RefreshTodayStar() {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    // The local reference keeps the member alive through the wait, independent of the window's
    // field.
    const Ref<UnionMember> star = todayStar;
    const std::optional<PlayerInfoState> state = co_await logic->GetPlayerInfo(star->plyNetID);
    // The window may be destroyed during the wait, so its nodes are touched only after this test.
    if (IsDestroyed() || !state || !state->info)
        co_return;
    if (headRoot)
        profile::PlayerUserClientPlugin::CreatePlayerUserUI(headRoot, state->info, profile::PlayerUserUIFlag_Icon);
    SetText(nameTxt, state->info->name.str());
    // A member without battle data counts as 0 damage. The cast below drops the fraction for the
    // label, so 1500.7 is passed on as 1500, while the reward row is looked up with the full
    // 1500.7.
    const double total = star->PersonBattleData ? star->PersonBattleData->GetSumDamage() : 0;
    SetText(SumDamageTxt, MillionText::GetMillionValue(static_cast<int64_t>(total)));
    const Ref<UnionDamageReward_Table> rewards = UnionDamageReward_Table::singleton();
    const Ref<UnionDamageReward_ITEM> row = rewards ? rewards->GetItemByDamage(total) : nullptr;
    if (row && rewardRoot)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(
            reward::RewardPublicPlugin::GetRewardsByID(row->gift_reward_id), rewardRoot, true);
}

} // namespace game::guild
