/*
 * Subscribes to events of other features at Load and passes them on in two ways. Sent messages and
 * shares become reports to the server through IStatisticsLogic, while the growth of heroes becomes
 * announcements to StatisticsEventMgr, which drop cached values. Neither way changes a counter
 * here: that waits for the server's push.
 */
#include "social/statistics/catalogue/StatisticsWrapperClientLogic.h"

#include "heroes/factor/api/IFactorLogic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/personality/api/IGodGridLogic.h"
#include "records/statistics/SocialConditions.h"
#include "shell/main/GameMain.h"
#include "social/chat/api/IChatLogic.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "social/statistics/api/StatisticsEventMgr.h"

namespace game::statistics {
namespace {

using Cause = eConditionEventType;
using hero::eHeroChangeType;

void Announce(Cause cause) {
    StatisticsEventMgr::singleton()->ChangeEvent(cause);
}

// `changes` is a set of flags, so one event may cause several announcements: level and star
// together announce HeroLevel and then HeroStar. Other flags are ignored.
void AnnounceHeroChange(eHeroChangeType changes) {
    const auto has = [changes](eHeroChangeType flag) { return (ToNumber(changes) & ToNumber(flag)) != 0; };
    if (has(eHeroChangeType::level))
        Announce(Cause::HeroLevel);
    if (has(eHeroChangeType::quality))
        Announce(Cause::HeroQuality);
    if (has(eHeroChangeType::star))
        Announce(Cause::HeroStar);
}

} // namespace

// The logics of the other features are used without a check, so they must exist by now.
void StatisticsWrapperClientLogic::Load() {
    GetPlayerLogic<chat::IChatLogic>()->MsgSendSuccess.Add<&StatisticsWrapperClientLogic::OnMessageSent>(this);
    ListenToHeroes();
    ListenToGrowth();
    GameMain::singleton()->sdkCallBack.EShareCallBack.Add<&StatisticsWrapperClientLogic::ShardCallBack>(this);
}

void StatisticsWrapperClientLogic::ListenToHeroes() {
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroes->onHeroChanged.Add(this, [](eHeroChangeType changes, const auto&...) { AnnounceHeroChange(changes); });
    heroes->AddHeroEvent.Add(this, [] { Announce(Cause::AddHero); });
    heroes->OnHeroRelationValueChanged.Add(this, [] { Announce(Cause::HeroFavorNum); });
}

// A new way to raise one of these values needs its own announcement, or conditions go on reading
// the cached value.
void StatisticsWrapperClientLogic::ListenToGrowth() {
    GetPlayerLogic<personality::IGodGridPublicLogic>()->onPropertyLevelUpEvent.Add(
        this, [] { Announce(Cause::MaxLevelDeviceCount); });
    GetPlayerLogic<holy_mark::IHolyMarkLogic>()->CoreLevelUp.Add(this, [] { Announce(Cause::HolyMarkHolyCoreLeve); });
    GetPlayerLogic<factor::IFactorLogic>()->FactorModStepChange.Add(this, [] { Announce(Cause::FactorModStepChange); });
}

// The empty condition accepts every running counter of the class, and each is reported with a
// count of 1.
template <class Data>
void StatisticsWrapperClientLogic::ReportOne() {
    GetPlayerLogic<IStatisticsLogic>()->SendAddStatisticsData<Data>({}, 1);
}

// A union or world message counts twice, once in the total and once for its channel. Messages in
// other channels count only in the total.
void StatisticsWrapperClientLogic::OnMessageSent(chat::ChannelType channel) {
    ReportOne<SendChatTimesActionData>();
    if (channel == chat::ChannelType::Union)
        ReportOne<SendUnionChatActionData>();
    else if (channel == chat::ChannelType::world)
        ReportOne<SendWorldChatActionData>();
}

// The handler gets no details, so each callback counts as one share.
void StatisticsWrapperClientLogic::ShardCallBack() {
    ReportOne<ShareActionData>();
}

} // namespace game::statistics
