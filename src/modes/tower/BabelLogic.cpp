/*
 * Keeps the client's copy of the tower state and answers questions about it. Server pushes write
 * towerData, babelData and herosMgr, and the team checks combine the team's hero slots with the
 * hit points in herosMgr. Claims and cures ask the server first, change the copy only after a yes,
 * and then raise an event for listeners. Rankings are fetched on request into rankingListMgr, from
 * the player's own server or from the center server.
 */
#include "modes/tower/BabelLogic.h"

#include "battle/team/api/ITeamLogic.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/tower/Tables.h"
#include "modes/tower/Values.h"
#include "modes/tower/api/TowerRules.h"
#include "records/tower/Remote.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::tower {
namespace {

constexpr int CuredMsg = 1026;
/// The longest wait for the tower team after the server said it makes one.
constexpr int TeamWaitSeconds = 10;
// With a limit of 10 seconds this makes about 100 looks at the team at most.
constexpr double TeamPollSeconds = 0.1;

} // namespace

BabelLogic::BabelLogic() = default;

void BabelLogic::BindPushes(PushTable& pushes) {
    pushes.On<&BabelLogic::SetAllInitData>(IBabelClient::SetAllInitData);
    pushes.On<&BabelLogic::RefreshDayRefreshData>(IBabelClient::RefreshDayRefreshData);
    pushes.On<&BabelLogic::RefreshBabelActivityData>(IBabelClient::RefreshBabelActivityData);
    pushes.On<&BabelLogic::SetCenterServerID>(IBabelClient::SetCenterServerID);
}

// Managers that already exist are kept: a push can have made herosMgr, and RequestRanking can have
// made rankingListMgr.
void BabelLogic::OnStart() {
    if (!rankingListMgr)
        rankingListMgr = New<TowerRankingListMgr>();
    // Before the first state every hero reads full and alive.
    if (!herosMgr)
        herosMgr = New<TowerHerosMgr>(Weak<BabelLogic>(Ref<BabelLogic>(this)));
}

// A full state replaces both holders, so no hit points or levels of the former state survive. The
// shared part is filled by RefreshBabelActivityData. The round limit is taken only here, so a
// later activity push leaves it unchanged.
void BabelLogic::SetAllInitData(const Ref<InitData>& data) {
    if (!data) {
        LogError("BabeloLogic-Client-SetAllInitData:data is null");
        return;
    }
    towerData = New<TowerData>();
    herosMgr = New<TowerHerosMgr>(Weak<BabelLogic>(Ref<BabelLogic>(this)));
    RefreshBabelActivityData(data);
    ignoreRoundLimit = data->ignoreRoundLimit;
    maxRoundLevel = data->roundMaxLevel;
}

void BabelLogic::RefreshDayRefreshData(const Ref<DayRefreshData>& dayRefreshData) {
    // Without herosMgr the daily values are dropped, because there is nothing to hold them.
    if (dayRefreshData && herosMgr)
        herosMgr->SetServerHeros(dayRefreshData->heroPros);
}

// Unlike SetAllInitData, this keeps existing holders and updates them in place. towerData is
// filled before babelData is checked, so a push without babelData still refreshes the levels but
// leaves the heroes' stored values alone.
void BabelLogic::RefreshBabelActivityData(const Ref<InitData>& data) {
    if (!data) {
        LogError("{0} BabeloLogic-Client- RefreshBabelActivityData:data is null", ToString());
        return;
    }
    if (!towerData)
        towerData = New<TowerData>();
    if (!herosMgr)
        herosMgr = New<TowerHerosMgr>(Weak<BabelLogic>(Ref<BabelLogic>(this)));
    towerData->SetInitData(*data);
    babelData = data->babelData;
    if (!babelData) {
        LogError("{0} BabeloLogic-Client- RefreshBabelActivityData:babelData is null", ToString());
        return;
    }
    herosMgr->SetServerHeros(babelData->heroPros);
    // A missing team is only logged: the state is already stored by now, and the team checks
    // handle the absence themselves.
    if (!Team())
        LogError("{0} BabeloLogic-Client- RefreshBabelActivityData:team is null,id:{1}", ToString(),
                 team::TeamMapType::BabelMain);
}

// False until the first state has arrived, as there is no current level to compare.
bool BabelLogic::isRoundLevelComplete() const {
    return towerData && RoundDone(towerData->LevelID, maxRoundLevel, ignoreRoundLimit);
}

bool BabelLogic::isAllLevelComplete() const {
    return towerData && ClimbDone(towerData->LevelID, Values::towerMax());
}

bool BabelLogic::CheckBabelActivityOpen() const {
    const int system = Values::Get().systemOpenID;
    const bool open = GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->GetOpenState(system);
    const Ref<system_open::SystemOpenTimeMgr> times = system_open::SystemOpenTimeMgr::singleton();
    Log("systemOpenLogic.GetOpenState({0}) = {1}", system, open);
    // The time manager's answer goes to the log only; the result rests on GetOpenState alone.
    Log("SystemOpenTimeMgr.singleton.isTimeStart({0}) = {1}", system, times && times->isTimeStart(system));
    return open;
}

std::optional<TimeInfo> BabelLogic::GetCurrentActivityEndTime() const {
    const int system = Values::Get().systemOpenID;
    // Uses the finding lookup because a missing logic is an expected case here, answered with no
    // end time.
    const auto systems = FindPlayerLogic<system_open::ISystemOpenPublicLogic>();
    if (!systems) {
        LogError("SystemOpenTimeMgr.singleton.GetWeekRoundTimeData {0} is null", system);
        return std::nullopt;
    }
    return systems->GetWeekRoundTimeData(system).endTime;
}

Task<bool> BabelLogic::CheckBabelTeam() {
    if (!co_await SendR(IBabelServer::CheckBableTeam))
        co_return false;
    // The lambda holds a strong reference, so the logic stays alive for the whole wait.
    const Ref<BabelLogic> self(this);
    co_await TimeMgr::singleton()->ConditionAsync([self] { return !self->isTeamEmpty(); }, TeamWaitSeconds,
                                                  TeamPollSeconds);
    // True means that the server agreed. The outcome of the wait is not read, so a wait that runs
    // out after 10 seconds gives true as well.
    co_return true;
}

Ref<team::ITeam> BabelLogic::Team() const {
    return GetPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::BabelMain);
}

// The team must exist, since it is used without a check; callers test Team() first. Empty slots
// count in neither number: slots A, empty, B with B dead give {2, 1}. Without herosMgr nobody
// counts as dead.
std::pair<int, int> BabelLogic::CountDead() const {
    const Ref<team::ITeam> team = Team();
    int filled = 0;
    int dead = 0;
    for (const Guid& slot : team->HeroIDArr()) {
        if (slot == Guid())
            continue;
        ++filled;
        if (herosMgr && herosMgr->IsHeroDead(slot))
            ++dead;
    }
    return {filled, dead};
}

bool BabelLogic::isTeamEmpty() const {
    if (!Team()) {
        LogError("BabelMain team is null");
        return false;
    }
    const auto [filled, dead] = CountDead();
    return RefusalOf(TowerTeam{.filled = filled, .fallen = dead}) == TowerTeamRefusal::Empty;
}

bool BabelLogic::isTeamHaveDeadHero() const {
    if (!Team()) {
        LogError("BabelMain team is null");
        return false;
    }
    return CountDead().second > 0;
}

bool BabelLogic::IsTeamDead() const {
    if (!Team()) {
        LogError("BabelMain team is null");
        return false;
    }
    const auto [filled, dead] = CountDead();
    // Also an empty team, which has none standing.
    return RefusalOf(TowerTeam{.filled = filled, .fallen = dead}) != TowerTeamRefusal::None;
}

bool BabelLogic::CanBattle() const {
    const Ref<team::ITeam> team = Team();
    if (!team) {
        LogError("BabelMain team is null");
        return false;
    }
    return CountDead().second != team->HeroIDArr().Count();
}

// One hero with hit points left is enough for true, so a team with some dead heroes passes too. It
// is false when none has any left, or when the team or herosMgr is missing.
bool BabelLogic::isHasNoDeadInTeam() const {
    const Ref<team::ITeam> team = Team();
    if (!team || !herosMgr)
        return false;
    for (const Ref<hero::IHero>& hero : team->Heros())
        if (hero && herosMgr->GetHeroCurrentHp(hero->guid()) > 0)
            return true;
    return false;
}

int BabelLogic::GetHerosCountInCurrentTeam() const {
    if (!Team()) {
        LogError("BabelMain team is null");
        return 0;
    }
    return CountDead().first;
}

team::ProValues BabelLogic::GetHeroProp(Guid heroGuid) const {
    const Ref<hero::IHero> hero = GetPlayerLogic<hero::IHeroLogic>()->GetHero(heroGuid);
    return hero ? hero->GetPro(hero::ProFrom_Type::All) : team::ProValues{};
}

List<Ref<hero::IHero>> BabelLogic::GetMyHeros() const {
    return GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros();
}

void BabelLogic::SetServerHeroProp(Ref<hero::HeroPercentPros> pros) {
    if (herosMgr)
        herosMgr->UpdateHeros(std::move(pros));
}

void BabelLogic::EditMainLineTeam() {
    GetPlayerLogic<team::ITeamLogic>()->OpenTeamEdit(team::TeamMapType::BabelMain,
                                                     herosMgr ? herosMgr->showAllProps() : team::HeroProValues{});
}

// Brings the local copy in line without asking the server, so it must run only after a confirmed
// cure; a second call would count the cure twice. The event comes last so that listeners read the
// new count and hit points.
void BabelLogic::CureAllHeros() {
    if (towerData && towerData->myRankingMsg)
        ++towerData->myRankingMsg->cureCount;
    if (herosMgr)
        herosMgr->CureAllHeros();
    CureAllScussessAction.Raise();
}

Task<bool> BabelLogic::FetchReward(int levelID) {
    // Only a level still waiting for its reward is sent, which also stops a second claim once the
    // first was granted.
    if (!towerData || !towerData->notReceiveRewardLevels.Contains(levelID))
        co_return false;
    // A call without an answer does nothing further.
    const std::optional<bool> given = co_await SendR(IBabelServer::FetchReward, levelID).Reply();
    if (!given)
        co_return false;
    if (!*given) {
        LogError("BabelClient-LevelIconUI-GetRewaard:get Reward false,levelID:{0}", levelID);
        co_return false;
    }
    // The level leaves the list only after a yes, so a refused or unanswered claim can be tried
    // again. It goes before the event, so listeners no longer find it waiting.
    towerData->notReceiveRewardLevels.Remove(levelID);
    GetRewardAction.Raise();
    co_return true;
}

Task<bool> BabelLogic::SendCureAllHeros() {
    // A call without an answer does nothing further; only the server's no is an error.
    const std::optional<bool> cured = co_await SendR(IBabelServer::CureAllHeros).Reply();
    if (!cured)
        co_return false;
    if (!*cured) {
        LogError("BabelClient-CureAllHeros:sendr CureAllHeros Error");
        co_return false;
    }
    CureAllHeros();
    ShowTip(CuredMsg);
    co_return true;
}

Ref<RankingPlayer> BabelLogic::OwnRankingRow() const {
    const auto row = New<RankingPlayer>();
    row->player = baseInfo();
    const Ref<Tower_ITEM> level = towerData ? Tower_Table::Find(towerData->LevelID) : nullptr;
    // The current level is not beaten yet, so one is taken off: a player standing at tower 12 has
    // 11 levels. Without a table row for the level the count is 0.
    row->levelCount = level ? level->tower - 1 : 0;
    if (towerData && towerData->myRankingMsg) {
        row->Score = towerData->myRankingMsg->Score;
        row->cureCount = towerData->myRankingMsg->cureCount;
    }
    return row;
}

void BabelLogic::RequestRanking(bool zone, Action<> shown) {
    // The list manager is made here if OnStart has not done so yet.
    const Ref<TowerRankingListMgr> lists =
        rankingListMgr ? rankingListMgr : (rankingListMgr = New<TowerRankingListMgr>());
    // The callback holds the manager itself, so the reply still has a place to go if the member is
    // replaced meanwhile. The lists are filled before shown runs, so it can read the new ranking;
    // an empty shown is allowed.
    auto take = [lists, zone, shown = std::move(shown)](const Ref<RankingDataResult>& reply) {
        lists->Take(*reply, zone);
        if (shown)
            shown();
    };
    constexpr std::string_view NullReply = "BaabelClient Send GetRankingList result is null";
    if (!zone) {
        lists->Held(false).Fetch(*this, IBabelServer::GetRegionRankingList, std::move(take), NullReply);
        return;
    }
    // The zone ranking lives on the center server, and -1 stands for having no id for it. The
    // request is then dropped and shown is never called.
    if (centerServerID == -1)
        return;
    lists->Held(true).Fetch(ToApp(centerServerID), IBabelCenterRanking::GetRegionRankingList, std::move(take),
                            NullReply);
}

} // namespace game::tower
