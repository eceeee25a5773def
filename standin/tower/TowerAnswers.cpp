#include "standin/tower/TowerAnswers.h"

#include "base/Format.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "modes/tower/api/TowerRules.h"
#include "modes/tower/api/ValueRows.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/Serializer.h"
#include "records/common/AsyncValue.h"
#include "records/drop/DropNetData.h"
#include "records/hero/HeroPercentPros.h"
#include "records/team/Remote.h"
#include "records/tower/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/battle/TeamFights.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/mail/MailAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/team/TeamAnswers.h"

#include <algorithm>
#include <array>
#include <map>

namespace game::standin {
namespace {

using namespace tower;
using battle::ProType;
using hero::EPercentType;

constexpr const char* Levels = "Tower";
constexpr int StartLevel = 7;
constexpr int RoundLimit = 10;
constexpr int BestClimb = 21;
constexpr int WaitingReward = 5;
constexpr int ServerPlayers = 150;
constexpr int ZonePlayers = 40;
/// The sample's climbers stand in bands of equal levels climbed, this many to a band of the server's and the zone's.
constexpr int ServerBand = 15;
constexpr int ZoneBand = 4;
/// The most levels that a climber has climbed: no one passes the round's last level, which may not be fought beyond.
constexpr int TopClimb = RoundLimit;
constexpr int MonsterCamp = 2;
constexpr double ScoutedHp = 500;
/// The levels that the jump of a week's first entry skips.
constexpr int JumpedLevels = StartLevel - 1;
constexpr const char* RankRewards = "Tower_rank";

/// The id of a monster in a stage's preview, as the battle rules make it: the low byte of each number.
Guid MonsterGuid(int stage, int group, int wave, int id, int camp, int pos) {
    std::array<uint8_t, 16> bytes{};
    const std::array parts{stage, group, wave, id, camp, pos};
    for (size_t i = 0; i < parts.size(); ++i)
        bytes[i] = static_cast<uint8_t>(parts[i]);
    return Guid::FromBytes(bytes);
}

/// What a won level scores, from its row: the floor's points, and more for every round that the fight took fewer
/// than the row's rounds and for every hero fallen fewer than the row's fallen.
int LevelScore(const SampleTable& rows, int levelID, const battle::PlaceFightData& record) {
    int heroes = 0;
    for (const Ref<battle::PlaceRoleData>& role : record.roles)
        heroes += role->camp == 1 ? 1 : 0;
    const int fallen = heroes - Standing(record, 1);
    return rows.Int(levelID, "integral_floor") +
           rows.Int(levelID, "integral_round") * std::max(0, rows.Int(levelID, "floor_round") - RoundsOf(record)) +
           rows.Int(levelID, "integral_die") * std::max(0, rows.Int(levelID, "floor_die") - fallen);
}

} // namespace

TowerAnswers::TowerAnswers(GameServer& server) : Answers(server) {
    own = server.player->baseInfo->Clone();
    state->levelID = {StartLevel};
    state->HighTowerLevelCount = BestClimb;
    state->myRanking->player = own;
    state->myRanking->levelCount = StartLevel - 1;
    state->myRanking->Score = 840;
    state->myRanking->cureCount = 1;
    state->notReceiveRewardLevels = {WaitingReward};
    for (int level = 1; level < StartLevel; ++level)
        cleared.Add(level);
    state->roundMaxLevel = RoundLimit;
    state->babelData->heroPros = Pros();
    // The current level's first monster was hurt in an earlier climb.
    monsterHp.Set(StartLevel, {{1, ScoutedHp}});
    // The roster climbs as it ranks, in bands of equal levels whose scores part them; the player stands among them by
    // his own figures.
    const auto climber = [this](int rank, bool zone, int band) {
        const int levels = TopClimb - (rank - 1) / band;
        const int step = zone ? 17 : 7;
        const Ref<RankingPlayer> made = Ranked(rank, zone, levels, levels * 130 + (band - (rank - 1) % band) * step);
        bestClimbs.Set(made->player->guid, levels);
        return made;
    };
    for (int rank = 1; rank <= ServerPlayers; ++rank)
        serverClimbers.Add(climber(rank, false, ServerBand));
    for (int rank = 1; rank <= ZonePlayers; ++rank)
        zoneClimbers.Add(climber(rank, true, ZoneBand));
    StartRankings();
    // Last week's, as the sample has them.
    for (int place = 1; place <= 20; ++place)
        lastServerRanking.Add(Ranked(place, false, TopClimb - place / 3, 1500 - place * 40));
    for (int place = 1; place <= 10; ++place)
        lastZoneRanking.Add(Ranked(place, true, TopClimb - place / 2, 1800 - place * 60));

    // The tower plays with a team of its own, which the first check fills.
    if (const Ref<TeamAnswers> teams = server.Get<TeamAnswers>()) {
        const auto record = New<team::DBTeam>();
        record->TeamID = TeamID;
        for (int slot = 0; slot < 9; ++slot)
            record->TeamHero.Add(Guid{});
        teams->teams.Add(record);
        teams->teamMap.Set(static_cast<int>(team::TeamMapType::BabelMain), TeamID);
    }

    gate.On(IBabelServer::CheckBableTeam, [this] { return CheckTeam(); });
    gate.On(IBabelServer::IsFirstEnterBabel, [this] {
        const auto reply = New<FirstEnterBabelData>();
        // Each level that the week's jump skipped pays its own reward, as a floor climbed would; the panel shows them
        // merged, one cell a currency. The jump is a grant: a cell that no table can book is left out with a line,
        // and the rest is paid. Read before the entry is marked, so that nothing is lost.
        const Ref<RewardAnswers> rewards = this->server.Get<RewardAnswers>();
        const auto skipped = New<RewardSet>();
        if (firstEnter && jumped) {
            const SampleTable& rows = this->server.Table(Levels);
            for (int level = 1; level <= Skipped(); ++level)
                if (rows.HasRow(level))
                    rewards->Combine(*skipped, rewards->RewardsAtTurn(rows.Int(level, "tower_reward")));
        }
        reply->isFirstEnter = std::exchange(firstEnter, false);
        if (reply->isFirstEnter && jumped) {
            // Weighed whole first. What would not be booked whole stays owed and is not marked paid: this entry is
            // answered as a later one, without the jump's panel, and the first entry stays to come, so that a later
            // entry pays it.
            if (!rewards->Fits(skipped->rewards)) {
                reply->isFirstEnter = false;
                firstEnter = true;
                jumpRefused = true;
                return reply;
            }
            jumped = jumpRefused = false;
            reply->rewardSet = rewards->Book(skipped->rewards);
        }
        return reply;
    });
    gate.On(IBabelServer::GetScoutData, [this](int levelID) { return Scout(levelID); });
    gate.On(IBabelServer::StartBattle, [this](int levelID) { return Fight(levelID); });
    gate.On(IBabelServer::FetchReward, [this](int levelID) {
        const SampleTable& rows = this->server.Table(Levels);
        if (!state->notReceiveRewardLevels.Contains(levelID))
            return false;
        // A floor's chest is a grant: a cell that no table can book is left out with a line, and the rest is paid.
        const Ref<RewardAnswers> rewards = this->server.Get<RewardAnswers>();
        const List<Reward> given =
            rows.HasRow(levelID) ? rewards->RewardsAtTurn(rows.Int(levelID, "tower_reward")) : List<Reward>();
        if (!rewards->Fits(given))
            return false;
        state->notReceiveRewardLevels.Remove(levelID);
        if (rows.HasRow(levelID))
            rewards->Grant(given);
        return true;
    });
    gate.On(IBabelServer::CureAllHeros, [this] { return Cure(); });
    gate.On(IBabelServer::IsShowTipToday, [this] { return tipToday; });
    gate.On(IBabelServer::ChangeShowTipToday, [this] {
        tipToday = false;
        return true;
    });
    gate.On(IBabelServer::GetRegionRankingList, [this](uint64_t version) {
        FollowProfile();
        return serverRanking.Since(version);
    });
    gate.On(IBabelServer::GetMyRank, [this] { return OwnPlace(); });
    gate.On(IBabelServer::GetRankingPlayer, [this](int rank) {
        FollowProfile();
        return rank >= 1 && rank <= serverRanking.Count() ? serverRanking[rank - 1] : Ref<RankingPlayer>();
    });
    gate.On(IBabelServer::GetHitoryRankingList, [this] { return lastServerRanking; });
    gate.On(IBabelCenterRanking::GetRegionRankingList, [this](uint64_t version) {
        FollowProfile();
        return zoneRanking.Since(version);
    });
    gate.On(IBabelCenterRanking::GetRankingPos, [this] { return OwnZonePlace(); });
    gate.On(IBabelCenterRanking::GetHitoryRankingList, [this] { return lastZoneRanking; });
}

void TowerAnswers::PushOnSelection() {
    gate.Push(IBabelClient::SetCenterServerID, CenterServerID);
    PushAll();
}

void TowerAnswers::OnNewCharacter(DateTime) {
    state->levelID = {1};
    state->HighTowerLevelCount = 0;
    state->myRanking->levelCount = 0;
    state->myRanking->Score = 0;
    state->myRanking->cureCount = 0;
    state->notReceiveRewardLevels.Clear();
    state->babelData->heroPros = New<hero::HeroPercentPros>();
    cleared.Clear();
    monsterHp.Clear();
    // A climber with no best climb starts the week on its first level: no jump, and nothing that it pays.
    jumped = jumpRefused = false;
    firstEnter = true;
    StartRankings();
}

void TowerAnswers::OnRefresh(int refreshId) {
    if (refreshId == server.Value(rows::endRefreshID, rows::EndRefreshOtherwise))
        CloseWeek();
    if (refreshId == server.Value(rows::startRefreshID, rows::StartRefreshOtherwise))
        OpenWeek();
    if (refreshId == server.Value(rows::dayRefreshID, rows::DayRefreshOtherwise))
        NewDay();
}

List<Reward> TowerAnswers::RankReward(int place, bool zone) const {
    const SampleTable& tiers = server.Table(RankRewards);
    std::map<int, int> byLastPlace;
    for (const int id : tiers.ids())
        byLastPlace.emplace(tiers.Int(id, "rank_max"), id);
    const auto tier = TierOfPlace(byLastPlace, place);
    if (tier == byLastPlace.end())
        return {};
    const int rewardID = tiers.Int(tier->second, zone ? "zone_rank_reward" : "tower_rank_reward");
    return rewardID == -1 ? List<Reward>() : server.Get<RewardAnswers>()->RewardsAtTurn(rewardID);
}

void TowerAnswers::FollowProfile() {
    const PlayerInfo& now = *server.player->baseInfo;
    const auto follow = [this](eAsyncPlayerStateType type, const Ref<AsyncValueBase>& value) {
        own->ChangeValue(type, value);
        serverRanking.ProfileChanged(own->guid, type, value);
        zoneRanking.ProfileChanged(own->guid, type, value);
    };
    using enum eAsyncPlayerStateType;
    if (own->name != now.name)
        follow(Name, AsyncValueString::make(now.name));
    if (own->level != now.level)
        follow(Level, AsyncValueInt::make(now.level));
    if (own->display_id != now.display_id)
        follow(Display, AsyncValueInt::make(now.display_id));
    if (own->HeadImgID != now.HeadImgID)
        follow(HeadImage, AsyncValueInt::make(now.HeadImgID));
    if (own->HeadFrameID != now.HeadFrameID)
        follow(HeadFrame, AsyncValueInt::make(now.HeadFrameID));
}

void TowerAnswers::CloseWeek() {
    FollowProfile();
    // The places held are settled; a player who has not ranked gets nothing.
    const Ref<MailAnswers> mail = server.Get<MailAnswers>();
    if (const int place = OwnPlace(); place != -1)
        mail->Send("The tower's week",
                   Format("The week's climb is over: you stand {0} in the server's ranking.", place),
                   RankReward(place, false));
    if (const int place = OwnZonePlace(); place != -1)
        mail->Send("The tower's week in the zone",
                   Format("The week's climb is over: you stand {0} in the zone's ranking.", place),
                   RankReward(place, true));
    lastServerRanking = serverRanking.Snapshot();
    lastZoneRanking = zoneRanking.Snapshot();
}

void TowerAnswers::OpenWeek() {
    const SampleTable& rows = server.Table(Levels);
    // Rewards earned and not collected are the player's still.
    List<Reward> waiting;
    for (const int level : state->notReceiveRewardLevels)
        if (rows.HasRow(level))
            waiting.AddRange(server.Get<RewardAnswers>()->RewardsAtTurn(rows.Int(level, "tower_reward")));
    // So are those of the levels that last week's jump skipped, when an entry could not take them whole: the new
    // week's jump is a grant of its own.
    if (jumpRefused)
        for (int level = 1; level <= Skipped(); ++level)
            if (rows.HasRow(level))
                waiting.AddRange(server.Get<RewardAnswers>()->RewardsAtTurn(rows.Int(level, "tower_reward")));
    jumpRefused = false;
    if (!waiting.IsEmpty())
        server.Get<MailAnswers>()->Send("The tower's floors", "The rewards of the floors you left last week.", waiting);
    state->notReceiveRewardLevels.Clear();

    state->HighTowerLevelCount = std::max(state->HighTowerLevelCount, state->myRanking->levelCount);
    const int skipped = WeekStart(state->HighTowerLevelCount);
    jumped = skipped > 0;
    cleared.Clear();
    for (int level = 1; level <= skipped; ++level)
        cleared.Add(level);
    state->levelID = {skipped + 1};
    state->myRanking->levelCount = skipped;
    state->myRanking->Score = 0;
    state->myRanking->cureCount = 0;
    state->babelData->heroPros = New<hero::HeroPercentPros>();
    monsterHp.Clear();
    firstEnter = true;
    // The roster's climbers start their week as the jump leaves them, and the rankings with them.
    for (const List<Ref<RankingPlayer>>* roster : {&serverClimbers, &zoneClimbers})
        for (const Ref<RankingPlayer>& climber : *roster) {
            int& best = bestClimbs.GetOrAdd(climber->player->guid);
            best = std::max(best, climber->levelCount);
            climber->levelCount = WeekStart(best);
            climber->Score = 0;
            climber->cureCount = 0;
        }
    StartRankings();
    PushAll();
}

void TowerAnswers::StartRankings() {
    List<Ref<RankingPlayer>> ofServer = serverClimbers;
    ofServer.Add(state->myRanking);
    serverRanking.Start(ofServer);
    List<Ref<RankingPlayer>> ofZone = zoneClimbers;
    ofZone.Add(state->myRanking);
    zoneRanking.Start(ofZone);
}

int TowerAnswers::WeekStart(int bestClimb) {
    const int jumpCount = server.Value(rows::jumpLevelCount, rows::JumpLevelCountOtherwise);
    return WeekJumps(bestClimb, jumpCount) ? Skipped() : 0;
}

void TowerAnswers::Moved(const Ref<RankingPlayer>& climber) {
    // The player is in both; another climber only in his server's.
    const bool own = climber == state->myRanking;
    if (own || serverClimbers.Contains(climber))
        serverRanking.Moved(climber);
    if (own || zoneClimbers.Contains(climber))
        zoneRanking.Moved(climber);
}

int TowerAnswers::Skipped() {
    return std::min(JumpedLevels, server.Table(Levels).Count() - 1);
}

void TowerAnswers::NewDay() {
    tipToday = true;
    const auto day = New<DayRefreshData>();
    day->heroPros = Serializer::DeepCopy(state->babelData->heroPros);
    gate.Push(IBabelClient::RefreshDayRefreshData, day);
}

void TowerAnswers::PushAll() {
    gate.Push(IBabelClient::SetAllInitData, state);
}

Guid TowerAnswers::Hero(char name) const {
    const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>();
    const Ref<hero::DBHeroData> hero = heroes ? heroes->Find(name == 'A' ? 1001 : name == 'B' ? 1002 : 1004) : nullptr;
    return hero ? hero->dbhero->guid : Guid();
}

Ref<hero::HeroPercentPros> TowerAnswers::Pros() const {
    const auto pros = New<hero::HeroPercentPros>();
    pros->UpdatePercent(Hero('A'), EPercentType::HP, 0.5);
    pros->UpdatePercent(Hero('B'), EPercentType::HP, 0);
    return pros;
}

Ref<RankingPlayer> TowerAnswers::Ranked(int place, bool zone, int levels, int score) const {
    const auto player = New<RankingPlayer>();
    // The roster's players climb as they rank: the server's of that rank, or in the zone's the neighbouring server's.
    const Ref<OtherPlayers> others = server.Get<OtherPlayers>();
    player->player = zone ? others->Neighbour(place) : others->Ranked(place);
    player->levelCount = levels;
    player->Score = score;
    player->cureCount = place % 4;
    return player;
}

bool TowerAnswers::CheckTeam() {
    const Ref<TeamAnswers> teams = server.Get<TeamAnswers>();
    const Ref<team::DBTeam> record = teams ? teams->Find(TeamID) : nullptr;
    if (!record)
        return false;
    bool empty = true;
    for (const Guid& slot : record->TeamHero)
        empty = empty && slot == Guid();
    if (empty && makesTeam) {
        record->TeamHero[0] = Hero('A');
        record->TeamHero[1] = Hero('B');
        record->TeamHero[2] = Hero('C');
        gate.Push(team::ITeamClient::ResetTeam, team::TeamMapType::BabelMain, record->TeamHero);
    }
    return true;
}

Ref<ScoutData> TowerAnswers::Scout(int levelID) const {
    const auto scout = New<ScoutData>();
    const SampleTable& rows = server.Table(Levels);
    if (!rows.HasRow(levelID))
        return scout;
    const int stage = rows.Int(levelID, "tower_stage");
    const Dict<int, double>* hurt = monsterHp.Find(levelID);
    if (!hurt)
        return scout;
    const List<WaveSetup> waves = server.Get<BattleAnswers>()->StageWaves(stage, 0);
    for (const FighterSetup& monster : waves.IsEmpty() ? List<FighterSetup>{} : waves[0].monsters)
        if (const double* hp = hurt->Find(monster.slot)) {
            Dict<ProType, double> pros;
            pros.Set(ProType::HP_Current, *hp);
            scout->monsterProps.Set(MonsterGuid(stage, 0, 0, monster.card, MonsterCamp, monster.slot), pros);
        }
    return scout;
}

bool TowerAnswers::MayFight(int levelID) const {
    // The player's current level, not won yet, as the screen offers it.
    const bool current = !state->levelID.IsEmpty() && state->levelID[0] == levelID;
    return current && !cleared.Contains(levelID) &&
           RefusalOf(LevelFight{.levelID = levelID,
                                .towerMax = server.Table(Levels).Count(),
                                .roundMaxLevel = state->roundMaxLevel,
                                .ignoreRoundLimit = state->ignoreRoundLimit}) == LevelRefusal::None;
}

Ref<BabelBattleResult> TowerAnswers::Fight(int levelID) {
    const SampleTable& rows = server.Table(Levels);
    const Ref<TeamAnswers> teams = server.Get<TeamAnswers>();
    const Ref<team::DBTeam> stored = teams ? teams->Find(TeamID) : nullptr;
    if (!rows.HasRow(levelID) || !stored || !MayFight(levelID))
        return nullptr;
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    const Ref<hero::HeroPercentPros> pros = state->babelData->heroPros;
    const auto shareOf = [&](Guid hero) {
        const auto* entry = pros->allHeroPros.Find(hero);
        return entry ? entry->Get(EPercentType::HP, 1) : 1.0;
    };
    // The tower team, as the screen lets it fight: with a hero who has not fallen.
    int filled = 0;
    int fallen = 0;
    for (const Guid& hero : stored->TeamHero)
        if (hero != Guid()) {
            ++filled;
            fallen += pros->IsHeroDead(hero) ? 1 : 0;
        }
    if (RefusalOf(TowerTeam{.filled = filled, .fallen = fallen}) != TowerTeamRefusal::None)
        return nullptr;
    // Each hero with the hit points it kept; a fallen hero stays out of the fight.
    PlayerTeam team = battles->Team(stored->TeamHero);
    if (team.refusal != TeamRefusal::None)
        return nullptr;
    team.fighters.RemoveAll([&](FighterSetup& fighter) {
        const double share = shareOf(stored->TeamHero[fighter.slot - 1]);
        fighter.pros.Set(ProType::HP_Current, fighter.pros.Get(ProType::HP_Max) * share);
        return share <= 0;
    });
    if (team.fighters.IsEmpty())
        return nullptr;

    FightSetup setup;
    setup.stageID = rows.Int(levelID, "tower_stage");
    setup.sceneType = battle::PlaceSceneType::TTT;
    setup.team = team.fighters;
    setup.seed = battles->nextSeed++;
    setup.waves = battles->StageWaves(setup.stageID, setup.seed);
    // The monsters keep the wounds of an earlier defeat on this level.
    if (const Dict<int, double>* hurt = monsterHp.Find(levelID); hurt && !setup.waves.IsEmpty())
        for (FighterSetup& monster : setup.waves[0].monsters)
            if (const double* hp = hurt->Find(monster.slot))
                monster.pros.Set(ProType::HP_Current, *hp);
    const auto result = New<BabelBattleResult>();
    result->fightData = battles->Fight(setup);
    result->dropData = New<drop::DropNetData>();
    const bool won = Won(*result->fightData);
    for (int slot = 1; slot <= stored->TeamHero.Count(); ++slot)
        if (result->fightData->GetPlaceRoleData(slot, 1))
            pros->UpdatePercent(stored->TeamHero[slot - 1], EPercentType::HP, EndShare(*result->fightData, 1, slot));
    if (won) {
        monsterHp.Remove(levelID);
        cleared.Add(levelID);
        result->currentBattleScore = LevelScore(rows, levelID, *result->fightData);
        state->notReceiveRewardLevels.Add(levelID);
        if (levelID < rows.Count())
            state->levelID = {levelID + 1};
        ++state->myRanking->levelCount;
        state->HighTowerLevelCount = std::max(state->HighTowerLevelCount, state->myRanking->levelCount);
        state->myRanking->Score += result->currentBattleScore;
        Moved(state->myRanking);
    } else if (!result->fightData->monsters.IsEmpty()) {
        Dict<int, double> hurt;
        for (const Ref<battle::PlaceRoleData>& monster : result->fightData->monsters[0]->monsters)
            hurt.Set(monster->id, monster->endNowHp);
        monsterHp.Set(levelID, hurt);
    }
    result->heroPros = Serializer::DeepCopy(pros);
    return result;
}

bool TowerAnswers::Cure() {
    const Ref<MoneyAnswers> money = server.Get<MoneyAnswers>();
    if (!money || !money->Spend(money::MoneyEnum::TypeEnum::BabelCureCount, 1))
        return false;
    state->babelData->heroPros->UpdateAllHeroPros(EPercentType::HP, 1);
    ++state->myRanking->cureCount;
    Moved(state->myRanking);
    return true;
}

void TowerAnswers::Climb(int place, int levels, int score) {
    if (place < 1 || place > serverRanking.Count())
        return;
    const Ref<RankingPlayer> climber = serverRanking[place - 1];
    climber->levelCount = levels;
    climber->Score = score;
    Moved(climber);
}

} // namespace game::standin
