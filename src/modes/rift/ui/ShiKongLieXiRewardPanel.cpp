/*
 * Shows what a finished seat earned, how much of the map's time it lasted and why it ended. Init
 * fills the grid and the bar at once and then waits for the reason's text. Closing broadcasts an
 * event that the room answers by refreshing its privilege bonuses.
 */
#include "modes/rift/ui/ShiKongLieXiRewardPanel.h"

#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Tables.h"
#include "modes/rift/api/IShiKongLieXiClientLogic.h"
#include "shell/player/Player.h"
#include "ui/windows/UIMgr.h"

namespace game::rift {
namespace {

constexpr int EndReasonText = 9207;

} // namespace

void ShiKongLieXiRewardPanel::Describe(Class<ShiKongLieXiRewardPanel>& c) {
    c.Base<View>();
    c.Field<&ShiKongLieXiRewardPanel::timeSlider>();
    c.Field<&ShiKongLieXiRewardPanel::rewardContent>();
    c.Field<&ShiKongLieXiRewardPanel::descTxt>();
    c.Method<&ShiKongLieXiRewardPanel::Close>();
}

Task<> ShiKongLieXiRewardPanel::Init(Ref<ShiKongLieXiRewardItem> item, Ref<RewardSet> rewards) {
    rewardList = rewards;
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    if (rewardContent && rewards)
        if (const Ref<reward::IRewardLogic> shown = logic->rewardLogic.Lock())
            shown->CreateRewardGrids(rewards, rewardContent, true);
    // Total_time counts minutes and totalTime seconds: 1800 seconds on a map of 60 minutes fill
    // the bar to 1800 / 3600 = 0.5. The test for above 0 keeps the division from a zero.
    if (const Ref<Map_ITEM> map = Map_Table::Find(logic->CurMapID()); map && map->Total_time > 0 && item)
        SetBar(timeSlider, static_cast<double>(item->totalTime) / (map->Total_time * 60));
    if (!descTxt)
        co_return;
    const std::string why = co_await logic->GetOfflineDescByItem(item);
    // The panel may be closed during the wait, so the label is touched only while the window still
    // exists.
    if (!hasDestroy())
        SetText(descTxt, ClientText(EndReasonText) + ":" + why);
}

void ShiKongLieXiRewardPanel::Close() {
    // Closes first, then broadcasts; without a UIMgr, as in a teardown, the event is dropped.
    View::Close();
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->BoradCast(ShiKongLieXiLogic::refreshRoomPrivilege);
}

} // namespace game::rift
