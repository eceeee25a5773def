/*
 * Fills the hourly reward row of the room and manages the bonus labels beside it. The labels are
 * shown by a refresh and hidden either at once or by a timed event, whose handle lives in the
 * window so that it can be cancelled later. Icons, counts and bonus labels are parallel lists that
 * share the index of the configured reward.
 */
#include "modes/rift/ui/room/RoomHourlyRewards.h"

#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/reward/api/IRewardGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/time/TimeMgr.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Tables.h"
#include "modes/rift/api/IShiKongLieXiClientLogic.h"
#include "modes/rift/api/PrivilegeHours.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "shell/player/Player.h"

#include <cmath>

namespace game::rift {

void RoomHourlyRewards::Refresh() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui || !ui->fractureCfg)
        return;
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    const Ref<privilege::IPrivilegeClientLogic> privileges = logic->privilegeClientLogic.Lock();
    // Without the privilege logic the rate is 0. The rate sets only the size of the bonus; whether
    // it is shown depends on HavePrivilege below.
    const float rate =
        privileges ? privileges->GetPrivilegeAddRate(privilege::PrivilegeEnum::ShiKongLieXiReward) : 0.0f;
    const bool on = logic->HavePrivilege();
    const Ref<reward::IRewardLogic> rewards = logic->rewardLogic.Lock();
    const List<Ref<Node>>& icons = ui->showRewardIconRoots;
    const List<Ref<Label>>& counts = ui->showRewardTexts;
    for (int i = 0; i < ui->fractureCfg->showRewards.Count(); ++i) {
        const ShowReward& hourly = ui->fractureCfg->showRewards[i];
        // An icon root that already has a child is skipped, so repeated refreshes update the texts
        // without stacking icons. If the reward logic is gone the root stays empty and a later
        // refresh tries again.
        if (icons.HasIndex(i) && icons[i] && icons[i]->childCount() == 0 && rewards)
            for (const Ref<ICountableGrid>& grid : rewards->CreateRootRewardGrid(hourly.rewardId, icons[i]))
                if (grid) {
                    grid->OnlyShowIcon();
                    if (const auto box = As<reward::IRewardGrid>(grid))
                        box->SetPreviewEnable(false);
                }
        const int low = PrivilegeShareOf(rate, hourly.rewardCountMin);
        const int high = PrivilegeShareOf(rate, hourly.rewardCountMax);
        const Ref<Label> bonus = ui->privilegeTexts.HasIndex(i) ? ui->privilegeTexts[i] : nullptr;
        // A fixed count reads "100/H", a range from 100 to 200 reads "100-200/H". The bonus takes
        // the same form, since equal counts give equal shares.
        if (hourly.rewardCountMin == hourly.rewardCountMax) {
            if (counts.HasIndex(i))
                SetText(counts[i], Format("{0}/H", hourly.rewardCountMin));
            SetActive(bonus, on);
            if (on)
                SetText(bonus, Format("+{0}/H", low));
        } else {
            if (counts.HasIndex(i))
                SetText(counts[i], Format("{0}-{1}/H", hourly.rewardCountMin, hourly.rewardCountMax));
            SetActive(bonus, on);
            if (on)
                SetText(bonus, Format("+{0}-{1}/H", low, high));
        }
    }
}

void RoomHourlyRewards::HideBonuses() {
    if (const Ref<ShiKongLieXiRoomUI> ui = Room())
        for (const Ref<Label>& text : ui->privilegeTexts)
            SetActive(text, false);
}

void RoomHourlyRewards::HideBonusesAfter(int seconds) {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui)
        return;
    // The event goes through the window's HidePrivilegeObj, and its handle is kept for
    // CancelHiding.
    ui->privilegeEventHandle =
        TimeMgr::singleton()->AddOnceEvent(seconds, Bind(ui.get(), [ui = ui.get()] { ui->HidePrivilegeObj(); }));
}

void RoomHourlyRewards::CancelHiding() {
    // The field is emptied as the handle is taken, so a second call finds null and cancels
    // nothing.
    if (const Ref<ShiKongLieXiRoomUI> ui = Room())
        if (const Ref<IEventHandle> pending = std::exchange(ui->privilegeEventHandle, nullptr))
            pending->Cancle();
}

} // namespace game::rift
