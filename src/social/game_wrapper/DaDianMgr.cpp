/*
 * Hands the game's milestones to the statistics manager as tracking events and works out which
 * event a drawn card counts as. The handlers keep no state and go through Report, except for a
 * finished purchase, which sends its order along.
 */
#include "social/game_wrapper/DaDianMgr.h"

#include "base/Value.h"
#include "economy/activity/api/IActivityClientLogic.h"
#include "framework/log/MyLog.h"
#include "records/platform/OrderParam.h"
#include "records/summon/GetCardData.h"
#include "shell/player/Player.h"
#include "shell/services/StatisticsMgr.h"

namespace game::game_wrapper {

// Without a statistics manager the event is dropped; it is not kept for later.
void DaDianMgr::Report(StatisticsTrackEvent evt) {
    if (const Ref<StatisticsMgr> statistics = StatisticsMgr::singleton())
        statistics->AddStatistics(evt);
}

void DaDianMgr::OnGameInit() {
    Report(StatisticsTrackEvent::Game_Init);
}

void DaDianMgr::OnLoadResOver() {
    Report(StatisticsTrackEvent::LoadResOver);
}

void DaDianMgr::OnRegisterOver() {
    Report(StatisticsTrackEvent::UserRegisterOver);
}

void DaDianMgr::OnLogin() {
    Report(StatisticsTrackEvent::LoginOver);
}

void DaDianMgr::OnStartBuy(const ShopItemData&) {
    Report(StatisticsTrackEvent::StartPay);
}

void DaDianMgr::OnBuyOver(const Ref<platform::OrderParamBaseInfo>& info) {
    if (const Ref<StatisticsMgr> statistics = StatisticsMgr::singleton())
        statistics->AddStatistics(StatisticsTrackEvent::PayOver, List<Value>{Value(info)});
}

void DaDianMgr::OnGuideOver() {
    Report(StatisticsTrackEvent::GuideOver);
}

// If the cards of a permanent ten-draw come at positions 0 to 9, they give one NormalGetCard_Ten
// and nine NormalGetCard. ChooseTen ignores banner and position, and other kinds, Normal and 0
// included, end in GodGetCard.
StatisticsTrackEvent DaDianMgr::DrawEvent(GetCardType kind, bool permanent, int position) {
    switch (kind) {
    case GetCardType::ChooseTen:
        return StatisticsTrackEvent::RewardGetCard;
    case GetCardType::Ten:
        if (permanent)
            return position == 0 ? StatisticsTrackEvent::NormalGetCard_Ten : StatisticsTrackEvent::NormalGetCard;
        return position == 0 ? StatisticsTrackEvent::TimeLimitGetCard_Ten : StatisticsTrackEvent::TimeLimitGetCard;
    default:
        return StatisticsTrackEvent::GodGetCard;
    }
}

void DaDianMgr::OnGetCard(const Ref<summon::GetCardDataItem>& data, int position, GetCardType kind) {
    if (!data) {
        MyLog::LogError("抽卡事件通知，数据为空");
        return;
    }
    const Ref<activity::BaseActivity> banner =
        GetPlayerLogic<activity::IActivityPublicLogic>()->GetActivityByGuid(data->activityGuid);
    // The activity is needed for its isForver, which decides between the permanent and the
    // time-limited events.
    if (!banner) {
        MyLog::LogError("抽卡的活动Guid：{0},在活动里不存在", data->activityGuid);
        return;
    }
    Report(DrawEvent(kind, banner->isForver, position));
}

} // namespace game::game_wrapper
