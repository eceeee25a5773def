/*
 * Shows the drop of a dead boss as icons at flyBeginTrans, holds them there, then flies them to
 * flyEndTrans, where Land ends with a shine. The same node is used for each flight, so Land has to
 * put it back for the next Play.
 */
#include "modes/rift/ui/room/RoomFlyingRewards.h"

#include "economy/reward/api/IRewardLogic.h"
#include "engine/tween/NodeTweens.h"
#include "framework/time/TimeMgr.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/api/IShiKongLieXiClientLogic.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"

namespace game::rift {

Task<> RoomFlyingRewards::Play() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    if (!ui || ui->hasDestroy() || !logic->IsOnHook() || !ui->flyBeginTrans)
        co_return;
    const Ref<Node> from = ui->flyBeginTrans;
    ClearChildren(from);
    const Ref<RewardSet> drop = co_await logic->GetBossDieDropReward();
    // The window can close while the reward is fetched, so it is checked again after each wait.
    if (ui->hasDestroy() || !drop || drop->Count() == 0)
        co_return;
    if (const Ref<reward::IRewardLogic> rewards = logic->rewardLogic.Lock())
        for (const Ref<ICountableGrid>& grid : rewards->CreateRewardGrids(drop, from, true))
            if (grid) {
                grid->OnlyShowIcon();
                grid->SetCountVisible(true);
            }
    SetActive(from, true);
    co_await TimeMgr::singleton()->TimeAsync(3);
    if (ui->hasDestroy() || !ui->flyEndTrans)
        co_return;
    // Both tweens start together and last flyRewardTime, so the icons arrive at half size; Land
    // hangs on the move alone.
    TweenScale(from, {0.5f, 0.5f, 0.5f}, ui->flyRewardTime)->SetEase(Ease::OutQuad);
    TweenPosition(from, ui->flyEndTrans->position(), ui->flyRewardTime)
        ->SetEase(Ease::OutSine)
        ->OnComplete(Bind(ui.get(), [this] { Land(); }));
}

void RoomFlyingRewards::Land() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui)
        return;
    SetActive(ui->flyBeginTrans, false);
    // Without this reset the next drop would appear at the end point, at half size.
    ui->flyBeginTrans->SetLocalPosition({});
    ui->flyBeginTrans->SetLocalScale({1, 1, 1});
    if (const Ref<UIEffect> shine = UIEffectMgr::singleton()->CreateEffect("Ui_Shine_Ty_03", ui->flyEndTrans)) {
        shine->node()->SetLocalPosition({0, -5, 0});
        shine->node()->SetLocalScale({0.7f, 0.7f, 0.7f});
    }
}

} // namespace game::rift
