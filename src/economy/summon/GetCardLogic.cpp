/*
 * Keeps the client's copy of the summon banners in step with the server's pushes. InitData
 * replaces the whole set, while UpdateData and RemoveData change one banner; all three end in
 * CheckHaveTen, which recomputes the flags that the red dots read. The raw records sit in data and
 * the Banner objects around them in banners, under the same ids, so a change to one must be
 * matched in the other. Rewards take a separate path: AddReward gathers them until ShowReward
 * hands them to the reward logic.
 */
#include "economy/summon/GetCardLogic.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/summon/api/Windows.h"
#include "economy/summon/ui/GetCardMsg.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/summon/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/rows/platform/Platform_Logic_Table.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>
#include <charconv>

namespace game::summon {

using RedPointEnum::PointType;
using Currency = money::MoneyEnum::TypeEnum;

Ref<Banner> GetCardLogic::GetBanner(Guid id) const {
    return banners.Get(id);
}

// An unknown id answers 0 instead of failing.
int GetCardLogic::BannerDrawKind(Guid id) const {
    const Ref<Banner> banner = GetBanner(id);
    return banner ? static_cast<int>(banner->getCardType()) : 0;
}

// Walks data->items, not banners, so the list follows the order of the server's records. A null
// record got no Banner in InitData and is left out here.
List<Ref<Banner>> GetCardLogic::Banners() const {
    List<Ref<Banner>> list;
    if (!data)
        return list;
    for (const auto& [id, item] : data->items)
        if (const Ref<Banner> banner = banners.Get(id))
            list.Add(banner);
    return list;
}

void GetCardLogic::Load() {
    // The dialogues may be missing from the game.
    if (const auto talks = FindPlayerLogic<talk::ITalkLogic>())
        talks->TalkUICloseEvent.Add<&GetCardLogic::TalkEnd>(this);
    GetPlayerLogic<hero::IHeroLogic>()->RegisterZhaoHuanEvent(this, [this](int cardID) { CreateGetCardMsgUI(cardID); });
    RedPointManager::RegisterRedData(PointType::GetCardTen, this, [this] {
        // The conditional covers the whole test: the dot needs at least one TenGetCard in the
        // purse and a Ten banner on offer.
        return GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(Currency::TenGetCard) > 0 && haveTenFlag ? 1 : 0;
    });
    RedPointManager::RegisterRedData(PointType::GetCardChooseTen, this, [this] { return haveChooseTenFlag ? 1 : 0; });
    RedPointManager::RegisterRedData(PointType::GetCardChooseTenBtn, this,
                                     [this] { return haveChooseTenFlag ? 1 : 0; });
    RedPointManager::RegisterRedData(PointType::GetCardNormalBtn, this, [this] { return CheckInNormal(); });
    // Returns what CheckInNormal last stored and computes nothing itself, so a change shows here
    // only after CheckInNormal has run again.
    RedPointManager::RegisterRedData(PointType::GetCardNormal, this, [this] { return _inNormalRed; });
}

void GetCardLogic::OnStart() {
    const auto profile = GetPlayerLogic<profile::IPlayerUserLogic>();
    if (const Ref<PlatformLogic> row = profile->TryGetPlatformLogic(PlatformLogicEnum::GetCard)) {
        int value = 0;
        const std::string& text = row->logicParam;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The limit is lifted when the parameter is not wholly a number or is zero: "0" and "5x"
        // lift it, "5" keeps it. Comparing end with the end of the text is what rejects "5x",
        // since from_chars stops at the x without an error. With no row at all the flag stays as
        // it was.
        if (error != std::errc{} || end != text.data() + text.size() || value == 0)
            getCardLimter = false;
    }
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->DoGuideEvent.Add<&GetCardLogic::DoGuideEvent>(this);
}

void GetCardLogic::OnDestroy() {
    // Rewards still waiting are dropped here, not shown.
    ClearReward();
}

void GetCardLogic::BindPushes(PushTable& pushes) {
    pushes.On<&GetCardLogic::InitData>(IGetCardClient::InitData);
    pushes.On<&GetCardLogic::RemoveData>(IGetCardClient::RemoveData);
    pushes.On<&GetCardLogic::UpdateData>(IGetCardClient::UpdateData);
    pushes.On<&GetCardLogic::GetClipData>(IGetCardClient::GetClipData);
    pushes.On<&GetCardLogic::GiveUpData>(IGetCardClient::GiveUpData);
    pushes.On<&GetCardLogic::UpdateCount>(IGetCardClient::UpdateCount);
    pushes.On<&GetCardLogic::AddReward>(IGetCardClient::AddReward);
}

void GetCardLogic::InitData(const Ref<GetCardDatas>& value) {
    // A null push leaves the present banners untouched.
    if (!value)
        return;
    data = value;
    banners.Clear();
    for (const auto& [id, item] : data->items) {
        if (!item)
            continue;
        const Ref<Banner> banner = New<Banner>(item);
        banners.Set(id, banner);
        SetAcitivity(banner);
    }
    // Has to come last: it goes through Banners(), which needs both data and banners filled.
    CheckHaveTen();
}

void GetCardLogic::RemoveData(Guid id) {
    if (!data || !data->items.ContainsKey(id))
        return;
    data->items.Remove(id);
    banners.Remove(id);
    const Ref<UIMgr> ui = UIMgr::singleton();
    // An open summon window is closed and opened again so that it is built without the removed
    // banner. When it is not open, nothing is opened.
    if (ui && ui->FindLive(GetCardUIName)) {
        ui->Close(GetCardUIName);
        // The reopening waits for the next frame, after the close. The lambda looks the manager up
        // again because it may be gone by then.
        TimeMgr::singleton()->NextFrame([] {
            if (const Ref<UIMgr> windows = UIMgr::singleton())
                windows->OpenAsync(GetCardUIName);
        });
    }
    CheckHaveTen();
}

void GetCardLogic::UpdateData(const Ref<GetCardDataItem>& value) {
    if (!data || !value)
        return;
    // A new record of a known banner keeps the activity that was attached to it.
    const Ref<Banner> old = banners.Get(value->id);
    const Ref<Banner> banner = New<Banner>(value);
    if (old)
        banner->activity(old->activity());
    // Looks for an activity only if none was carried over above, because SetAcitivity leaves a
    // banner that has one alone. A record with an unknown id goes the same way and becomes a new
    // banner.
    SetAcitivity(banner);
    data->items.Set(value->id, value);
    banners.Set(value->id, banner);
    // Raised after both containers hold the new banner, so a listener that looks it up by id gets
    // the object it was handed.
    UpdateItemDataEvent.Raise(banner);
    CheckHaveTen();
}

void GetCardLogic::GetClipData(Guid id, int pos, int heroid, int itemCount) {
    if (!data)
        return;
    const Ref<Banner> banner = banners.Get(id);
    if (!banner)
        return;
    const Ref<GetCardDataItem>& item = banner->record();
    // The position may not exceed the number of hero ids in the record: with five ids, 5 passes
    // and 6 does not. Other banner kinds skip this block and only raise the general event below.
    if (banner->getCardType() == GetType::Normal && item->chipHeroIDs.Count() >= pos) {
        if (const Ref<ChipData> card = banner->GetChipData(pos)) {
            card->itemCount = itemCount;
            card->heroID = heroid;
            card->isGet = true;
        }
        UpdateItemChipEvent.Raise(banner, pos);
    }
    GetCardDataEvent.Raise(item, pos);
}

void GetCardLogic::GiveUpData(Guid id) {
    if (!data)
        return;
    const Ref<Banner> banner = banners.Get(id);
    if (!banner)
        return;
    banner->record()->chipHeroIDs.Clear();
    // A reset time of -1 is below the 1 that CheckInNormal tests for, so the dot no longer waits
    // for a moment in the future.
    banner->record()->resetSecond = -1;
    GiveUpItemEvent.Raise(banner);
}

void GetCardLogic::UpdateCount(int count) {
    if (!data)
        return;
    data->dayLeftNum = count;
    UpdateCountEvent.Raise();
}

void GetCardLogic::AddReward(const Ref<RewardSet>& reward) {
    if (!reward)
        return;
    // The first set becomes the collecting one and later sets are merged into it, so several
    // pushes during one draw are shown as a single list.
    if (_showReward)
        _showReward->AddRewardSet(reward);
    else
        _showReward = reward;
}

void GetCardLogic::ShowReward() {
    if (!_showReward)
        return;
    const Ref<RewardSet> rewards = _showReward;
    // Emptied before the display starts, so a reward that arrives from then on begins a new set
    // and a second call shows nothing twice.
    _showReward = nullptr;
    const Ref<RewardData> shown = New<RewardData>();
    shown->rewards = rewards;
    shown->rewardEnum = eRewardDisplayType::Common;
    GetPlayerLogic<reward::IRewardLogic>()->ShowRewardList(shown);
}

void GetCardLogic::CheckHaveTen() {
    // Everything is reset before the scan; otherwise a banner that was removed would keep its
    // flag, and normalItem would keep pointing at it. If several Normal banners exist, the last
    // one in the list is kept.
    haveTenFlag = false;
    haveChooseTenFlag = false;
    normalItem = nullptr;
    for (const Ref<Banner>& banner : Banners()) {
        switch (banner->getCardType()) {
        case GetType::Ten:
            haveTenFlag = true;
            break;
        case GetType::ChooseTen:
            haveChooseTenFlag = true;
            break;
        case GetType::Normal:
            normalItem = banner;
            break;
        }
    }
}

void GetCardLogic::SetAcitivity(const Ref<Banner>& banner) const {
    // A banner that already has an activity is left as it is, which lets UpdateData carry the old
    // one over without a new search.
    if (!banner || banner->activity())
        return;
    const Ref<GetCardTenActivity> found = GetTimeLimitGetCardActivity(banner->record()->tmpID);
    if (!found)
        return;
    // Sorts the activity's own list by ascending roundIndex, so code that walks the rounds meets
    // them in order.
    found->roundUnitList.Sort([](const Ref<GetCardTenRoundUnit>& a, const Ref<GetCardTenRoundUnit>& b) {
        return a->roundIndex < b->roundIndex;
    });
    banner->activity(found);
}

Ref<GetCardTenActivity> GetCardLogic::GetTimeLimitGetCardActivity(int tempID) const {
    const auto activities = GetPlayerLogic<activity::IActivityPublicLogic>();
    for (const Ref<activity::BaseActivity>& entry :
         activities->GetActivitiesByType(activity::ActivityEnum::GetCardTen, false)) {
        const Ref<GetCardTenActivity> ten = As<GetCardTenActivity>(entry);
        // An entry of the wrong type is logged and passed over, so it cannot hide a valid activity
        // behind it. A null entry fails the cast too, which is why the log falls back to an empty
        // Guid.
        if (!ten) {
            LogError("GetTimeLimitGetCardActivity the activity is not GetCardTenActivity, guid:{0}",
                     entry ? entry->guid : Guid{});
            continue;
        }
        if (ten->templateID == tempID)
            return ten;
    }
    return nullptr;
}

int GetCardLogic::CheckInNormal() {
    // Besides returning the answer, the method stores it in _inNormalRed for the GetCardNormal
    // dot. It starts from 0, so the early return below leaves that dot off.
    _inNormalRed = 0;
    if (!normalItem)
        return 0;
    const int resetSecond = normalItem->record()->resetSecond;
    const int now = TimeMgr::singleton()->totalSecond();
    // The time is up when there is no reset time or less than one second remains: with a reset at
    // 1000, second 999 still waits and second 1000 passes. The banner must also have a reward
    // count of 0.
    if ((resetSecond < 1 || resetSecond - now < 1) && normalItem->GetRewardNum() == 0) {
        _inNormalRed = 1;
        return 1;
    }
    return 0;
}

void GetCardLogic::DoGuideEvent(guide::GuideEnum::EventType t, const List<int>& vs) {
    if (t == guide::GuideEnum::EventType::DrawCard && vs.Count() > 0)
        guideGetCardID = vs[0];
}

void GetCardLogic::TalkEnd() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    // This runs at the close of whatever dialogue was open, so it acts only while the guide is
    // waiting on a CardMessage trigger.
    if (!guides || guides->GetTriggerType() != guide::GuideEnum::TriggerType::CardMessage)
        return;
    const List<int> parameters = guides->GetTriggerParam();
    if (parameters.Count() == 0)
        return;
    CreateGetCardMsgUI(parameters[0]);
    // The trigger is fired after the hero's message has been requested, with the parameters read
    // before the window opened.
    guides->DoTrigger(guide::GuideEnum::TriggerType::CardMessage, parameters);
}

void GetCardLogic::CreateGetCardMsgUI(int cardID) {
    const Ref<UIMgr> ui = UIMgr::singleton();
    if (!ui || cardID < 1)
        return;
    if (getcardEffectUIVisible)
        if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
            effects->ShowBlackScreen([] {});
    if (const Ref<GetCardMsgUI> view = As<GetCardMsgUI>(ui->Open(GetCardMsgUIName, Value())))
        view->SetData(cardID);
}

void GetCardLogic::SetGetCardEffectUIVisible(bool b) {
    getcardEffectUIVisible = b;
    GMRootsEvent.Raise();
}

} // namespace game::summon
