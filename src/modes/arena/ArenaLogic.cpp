/*
 * Keeps the player's arena state and the offered opponents, and decides when the bubble, the red
 * points and the opponent refresh act. Server pushes fill the state: Init sets it, and until it
 * has come the bubble and the shop mark do nothing; RaningChange later moves the place alone.
 * Screens learn of a new place or new opponents through events, raised once the new data is
 * stored.
 */
#include "modes/arena/ArenaLogic.h"

#include "battle/team/api/ITeam.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/shop/api/IShopClientLogic.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "modes/arena/Values.h"
#include "records/arena/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/text/ClientString.h"

namespace game::arena {
namespace {

constexpr int ArenaSystem = 15;
constexpr int BubbleText = 777;
constexpr int TooSoonMsg = 500;

} // namespace

// A missing list is logged and leaves the held opponents as they were; an empty list does replace
// them.
void ChallengePlayersSet::SetAllPlayers(const std::optional<List<ArenaPlayerData>>& players) {
    if (!players) {
        MyLog::LogError("ChallengePlayersSet-SetPlayers-players is null");
        return;
    }
    challengePlayers = *players;
}

// The place is the key, not the player: a change with ranking 40 overwrites whoever was held at
// 40. A change whose place is not held is dropped, so the set keeps its size and order.
void ChallengePlayersSet::UpdateChangePlayers(const List<ArenaPlayerData>& playerChangeList) {
    for (const ArenaPlayerData& changed : playerChangeList)
        for (int i = 0; i < challengePlayers.Count(); ++i)
            if (challengePlayers[i].ranking == changed.ranking)
                challengePlayers[i] = changed;
}

// The pointer leads into challengePlayers, so use it before the list is next replaced. Entries
// without info are passed over.
const ArenaPlayerData* ChallengePlayersSet::Find(Guid plyGuid) const {
    for (const ArenaPlayerData& player : challengePlayers)
        if (player.info && player.info->guid == plyGuid)
            return &player;
    return nullptr;
}

void ArenaLogic::BindPushes(PushTable& pushes) {
    pushes.On<&ArenaLogic::Init>(IArenaClient::Init);
    pushes.On<&ArenaLogic::RaningChange>(IArenaClient::RaningChange);
    pushes.On<&ArenaLogic::OnArenaDefenseBattleValueChange>(IArenaClient::OnArenaDefenseBattleValueChange);
}

void ArenaLogic::OnStart() {
    GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->OnSystemOpenEvent.Add<&ArenaLogic::OnSystemOpen>(this);
    RedPointManager::RegisterRedData(PointType::ArenaHonorShopBtn, this, [this] { return GetHonorShopRedData(); });
    RedPointManager::RegisterRedData(PointType::ArenaRankListBtn, this, [this] { return GetRankListRedData(); });
}

void ArenaLogic::Init(const Ref<DBArenaData>& data, int limitSecond, const Ref<ArenaExtraData>& extraData, int place) {
    if (!data) {
        LogError("ArenaLogic-Init(data) : data is null");
        return;
    }
    // The pushed record itself is kept, but the likes are copied out of it: DianZan counts on the
    // copies and leaves the record alone.
    initData = data;
    challenegLimitSecond = limitSecond;
    ranking = place;
    leftDianZanCount = data->leftDianZanCount;
    // Cleared first, so a repeated push leaves no old likes behind. An empty dictionary is stored
    // as no value, and DianZan creates one at the first like.
    DianZanDic.reset();
    if (!data->DianZanDic.IsEmpty())
        DianZanDic = data->DianZanDic;
    if (extraData) {
        myTalkContent = extraData->talkContent.str();
        likeCountSum = extraData->likeCountSum;
    }
}

void ArenaLogic::RaningChange(int place) {
    // Stored before the event, so a listener that calls Ranking() gets the new place.
    ranking = place;
    UpdateMyRankingEvent.Raise(place);
}

void ArenaLogic::OnArenaDefenseBattleValueChange(int64_t battleValue) {
    baseInfo()->ChangeValue(eAsyncPlayerStateType::ArenaDefenseTeamBattleValue, AsyncValueInt64::make(battleValue));
}

// The refresh wait and the challenge limit are both measured on this clock.
int IArenaLogic::ClockSecond() {
    return TimeMgr::singleton()->totalSecond();
}

int64_t ArenaLogic::MyBattleValue() const {
    const Ref<team::ITeam> team = GetPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::ArenaMain);
    return team ? team->TeamBattleValue() : 0;
}

bool ArenaLogic::IsTeamCanBattle() const {
    const Ref<team::ITeam> team = GetPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::ArenaMain);
    if (!team)
        return false;
    // Null heroes and those with a default Guid do not count; a single real hero is enough.
    for (const Ref<hero::IHero>& hero : team->Heros())
        if (hero && hero->guid() != Guid())
            return true;
    return false;
}

// The hub asks for the bubble while it starts, before the server may have sent the arena state: without that state
// there is nothing to decide, and the rest of the hub's start goes on.
void ArenaLogic::OpenBubble() {
    if (!initData || initData->IsBubbleOver)
        return;
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    if (!guides || !GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->GetOpenState(ArenaSystem))
        return;
    guides->AddGuideBubble(guide::GuideEnum::BubbleType::Arena_Open, Values::Get().GuideBubbleOpenArena,
                           ClientText(BubbleText), guide::GuideEnum::Direct::Right);
}

void ArenaLogic::CloseArenaBubble() {
    if (!initData || initData->IsBubbleOver)
        return;
    // The flag is set even when there is no guide manager, and from then on OpenBubble returns
    // early on this record.
    initData->IsBubbleOver = true;
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->RemoveGuideBubble(guide::GuideEnum::BubbleType::Arena_Open);
}

void ArenaLogic::OnSystemOpen(int id) {
    if (id == ArenaSystem)
        OpenBubble();
}

// Without the arena state there is no arena to mark.
int ArenaLogic::GetHonorShopRedData() const {
    if (!initData)
        return 0;
    return GetPlayerLogic<shop::IShopClientLogic>()->ShopOpenedAfterRefresh(shop::Shop_Enum::Honor) ? 0 : 1;
}

void ArenaLogic::FetchOpponents(bool byButton) {
    // -1 means nothing has been fetched yet, so the first call goes through. With a limit of 10
    // and a fetch at second 1000, a call at 1005 shows the held list again, and one at 1010 asks
    // the server.
    if (RefreshSceond != -1 && ClockSecond() - RefreshSceond < Values::Get().RefreshTimeLimit) {
        UpdateChallengePlayerEvent.Raise(playersSet->challengePlayers);
        if (byButton)
            MessageBoxMgr::singleton()->ShowSimpleMsgbox(TooSoonMsg);
        return;
    }
    SendR(IArenaServer::RefreshChallengePlayers)
        .SetCallback([this, byButton](bool ok, const List<ArenaPlayerData>& players) {
            if (!ok)
                return;
            // An empty answer to the button keeps the old opponents and starts no new wait. An
            // automatic refresh takes the empty list as it is.
            if (byButton && players.IsEmpty()) {
                UpdateChallengePlayerEvent.Raise(playersSet->challengePlayers);
                return;
            }
            playersSet->SetAllPlayers(players);
            UpdateChallengePlayerEvent.Raise(players);
            // The wait counts from the accepted answer, not from the request, so a failed request
            // can be repeated at once.
            RefreshSceond = ClockSecond();
        });
}

} // namespace game::arena
