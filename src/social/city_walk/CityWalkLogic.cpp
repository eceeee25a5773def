/*
 * Ties the player's city walk to the server's pushes, the other features' logics and the device's
 * reminders. BindPushes routes the pushes to methods that update the saved block, with SetAllHeros
 * handing its list on to SetHeros. RegisterPushMessage goes through SchedulePush, which joins a
 * text row with a refresh point and lets GetCalculateTime choose the first day.
 */
#include "social/city_walk/CityWalkLogic.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "shell/push/IPushClientLogic.h"
#include "shell/push/PushMgrClient.h"
#include "social/city_walk/Values.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/TableMgr.h"
#include "tables/rows/calendar/Refresh_Table.h"

namespace game::city_walk {
namespace {

// The reminders that action points are back at noon and in the afternoon.
constexpr int NoonPush = 3;
constexpr int AfternoonPush = 4;
/// Seconds between repeats of a reminder.
constexpr int64_t PushRepeat = 14400;

} // namespace

void CityWalkLogic::BindPushes(PushTable& pushes) {
    pushes.On<&CityWalkLogic::SetAllHeros>(ICityWalkClient::SetAllHeros);
    pushes.On<&CityWalkLogic::RemoveEvent>(ICityWalkClient::RemoveEvent);
    pushes.On<&CityWalkLogic::ResetTongXunCount>(ICityWalkClient::ResetTongXunCount);
    pushes.On<&CityWalkLogic::ResetFingerPlayEnergyCount>(ICityWalkClient::ResetFingerPlayEnergyCount);
}

// MakeHero does not use these fields; it looks up the logics it needs itself, so building heroes
// does not depend on this having run.
void CityWalkLogic::OnStart() {
    moneyLogic = GetPlayerLogic<money::IMoneyLogic>();
    heroLogic = GetPlayerLogic<hero::IHeroLogic>();
    backPackLogic = GetPlayerLogic<backpack::IBackPackLogic>();
    backPackPublicLogic = GetPlayerLogic<backpack::IBackPackPublicLogic>();
    talkLogic = GetPlayerLogic<talk::ITalkLogic>();
    rewardLogic = GetPlayerLogic<reward::IRewardLogic>();
    rewardPublicLogic = GetPlayerLogic<reward::IRewardPublicLogic>();
}

void CityWalkLogic::SetAllHeros(const std::optional<List<Ref<CityEventHeroData>>>& heroDatas) {
    // An absent list is an error and leaves the present heroes in place, whereas an empty list is
    // valid and clears the city.
    if (!heroDatas) {
        LogError("------------------------heroDatas is null");
        return;
    }
    if (publicData)
        SetHeros(*heroDatas);
}

void CityWalkLogic::ResetFingerPlayEnergyCount(int count) {
    // Stored before the signal, so a listener that reads publicData already finds the new count.
    publicData->FigerEnergy = count;
    OnFingerEnergyReset.Raise(count);
}

// At 14:00, a time of 12:00 today becomes 12:00 tomorrow, while 18:00 stays today. A time equal to
// now also stays.
DateTime CityWalkLogic::GetCalculateTime(DateTime time) {
    return time < TimeMgr::singleton()->Now() ? time.AddDays(1) : time;
}

void CityWalkLogic::RegisterPushMessage() {
    SchedulePush(NoonPush, Values::Get().XinDongLi_HuiFu_RefreshID_2, "推送日志 : ：{0}时候 推送城市漫步zhong午恢复");
    SchedulePush(AfternoonPush, Values::Get().XinDongLi_HuiFu_RefreshID_3, "推送日志 : ：{0}时候 推送城市漫步下午恢复");
}

// A missing text or refresh row drops this one reminder with an error line; the other is still
// scheduled.
void CityWalkLogic::SchedulePush(int pushID, int refreshID, std::string_view logLine) {
    const Ref<push::push_s_ITEM> text = GetPlayerLogic<push::IPushClientLogic>()->GetPushMessage_s(pushID);
    if (!text) {
        LogError("pushItem is null,.id:{0}", pushID);
        return;
    }
    const Ref<Refresh_TableItem> point = TableMgr::singleton()->_Refresh_Table->GetItemByID(refreshID);
    if (!point) {
        LogError("refresh Item is null,id:{0}", refreshID);
        return;
    }
    const DateTime today = TimeMgr::singleton()->Now().date();
    // The row holds a time of day, so it is added to today's midnight: 12, 30, 0 gives 12:30
    // today, or tomorrow once that has passed.
    const DateTime time = GetCalculateTime(today + TimeSpan(point->hour, point->minute, point->second));
    const Ref<push::PushMgrClient> device = push::PushMgrClient::singleton();
    // Tested after the rows, so bad table data is logged even where no push client exists.
    if (!device)
        return;
    device->AddRepeatPushMessage(text->title, text->des, time, PushRepeat);
    Log(logLine, time);
}

} // namespace game::city_walk
