/*
 * Opens, closes and empties the panel of gathered rewards. Opening shows it at once and fills it
 * when the refreshed rewards have arrived; the collect button is enabled only if that produced at
 * least one grid.
 */
#include "modes/rift/ui/room/RoomRewardPanel.h"

#include "economy/reward/api/IRewardLogic.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/api/IShiKongLieXiClientLogic.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "shell/player/Player.h"
#include "ui/widgets/buttons/AButton.h"

namespace game::rift {

Task<> RoomRewardPanel::Open() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui || !ui->rewardContent || !ui->fractureCfg || !ui->rewardPanel)
        co_return;
    ClearChildren(ui->rewardContent);
    // Hands the window a test for whether the panel is open and an action that closes it.
    ui->AddReturnInstance(
        ui->rewardPanel, [this] { return IsOpen(); },
        [this] {
            Close();
            return true;
        });
    SetActive(ui->rewardPanel, true);
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    // Without a seat nothing is fetched: the panel stays open but empty, with its button disabled.
    if (!logic->IsOnHook()) {
        if (ui->getRewardBtn)
            ui->getRewardBtn->SetEnable(false);
        co_return;
    }
    co_await logic->OpenUIRefreshReward();
    if (ui->hasDestroy())
        co_return;
    // Stays 0 when there is no waiting reward or the reward logic is gone, which disables the
    // button just as an empty reward does.
    int made = 0;
    if (logic->waitReward)
        if (const Ref<reward::IRewardLogic> rewards = logic->rewardLogic.Lock())
            made = rewards->CreateRewardGrids(logic->waitReward, ui->rewardContent, true).Count();
    if (ui->getRewardBtn)
        ui->getRewardBtn->SetEnable(made > 0);
}

bool RoomRewardPanel::IsOpen() const {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    return ui && ui->rewardPanel && ui->rewardPanel->active();
}

void RoomRewardPanel::Close() {
    if (const Ref<ShiKongLieXiRoomUI> ui = Room())
        SetActive(ui->rewardPanel, false);
}

void RoomRewardPanel::Collect() {
    Close();
    GetPlayerLogic<IShiKongLieXiClientLogic>()->GetReward();
}

} // namespace game::rift
