#include "standin/wheel_war/WheelWarAnswers.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "records/battle/record/BattleSetup.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/hero/DBHero.h"
#include "records/wheel_war/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/hero/HeroAnswers.h"

#include <utility>

namespace game::standin {
namespace {

using namespace wheel_war;

constexpr const char* Names[] = {"Bramble", "Cinder", "Dusk", "Ember", "Flint", "Grove", "Heron"};
constexpr int Difficulties = 3;
constexpr int WonStage = 3;
constexpr int StarRewards[] = {3, 6, 9, 12};
// The least battle term of the base score, as the client's sample values have it.
constexpr float LeastBattleTerm = 10;

Guid RankedGuid(int place) {
    return Guid::Parse(Format("B7E0A000-0000-4000-8000-{0:D12}", place));
}

} // namespace

WheelWarAnswers::WheelWarAnswers(GameServer& server) : Answers(server), db(Save<WheelWarPublicDatas>(WheelWarLogicId)) {
    db->centerServerID = CentreId;
    db->weekScore = 2600;
    db->toDayMaxScore = 200;

    gate.On(IWheelWarServer::OpenWheelWar, [this](const List<int>& heroes) {
        if (refusePool || heroes.IsEmpty())
            return Dict<int, Ref<MatchPlayerInfo>>();
        round = 0;
        const auto run = New<WheelWarInfo>();
        run->equipHeroList = heroes;
        run->matchPlayer = Opponents(round);
        db->curWheelWar = run;
        return run->matchPlayer;
    });
    gate.On(IWheelWarServer::StartBattle, [this](int difficulty) { return Fight(difficulty); });
    gate.On(IWheelWarServer::Reset, [this] {
        if (std::exchange(clearsTodayInNextAnswer, false))
            ClearToday();
        if (db->curWheelWar)
            db->toDayMaxScore = std::max(db->toDayMaxScore, db->curWheelWar->getScroe);
        db->curWheelWar = nullptr;
    });
    gate.On(IWheelWarService::GetScoreRanking, [this](ObjectNetGuid, int64_t) { return Ranking(); });
}

void WheelWarAnswers::PushOnSelection() {
    gate.Push(IWheelWarClient::RefereshSpHero, specialHeroes);
}

void WheelWarAnswers::ClearToday() {
    int best = db->toDayMaxScore;
    if (db->curWheelWar)
        best = std::max(best, db->curWheelWar->getScroe);
    db->curWheelWar = nullptr;
    db->weekScore += best;
    db->toDayMaxScore = 0;
    db->toDayGerRewardCount = 0;
    db->toDayBattle = 0;
    gate.Push(IWheelWarClient::CrearToDayData);
}

void WheelWarAnswers::OwnFullRoster() {
    const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>();
    for (const int id : server.Table("hero").ids())
        if (!heroes->Find(id))
            heroes->Own(id, 20, 2, 3);
}

Dict<int, Ref<MatchPlayerInfo>> WheelWarAnswers::Opponents(int at) {
    Dict<int, Ref<MatchPlayerInfo>> opponents;
    for (int difficulty = 1; difficulty <= Difficulties; ++difficulty) {
        const auto opponent = New<MatchPlayerInfo>();
        opponent->name = Names[(at * Difficulties + difficulty - 1) % std::size(Names)];
        opponent->level = 20 + 5 * difficulty;
        opponent->battle = 9000 + 3000 * difficulty + 250 * at;
        opponent->showHeroId = 1006 + difficulty;
        for (int slot = 0; slot < 3; ++slot) {
            const int card = 1003 + difficulty + slot;
            const auto hero = New<battle::BattleHeroData>();
            hero->guid = Guid::NewGuid();
            hero->cardId = card;
            hero->level = opponent->level;
            opponent->heros.Add(hero);
            const auto shown = New<hero::HeroBattleDataExt>();
            shown->dbHero = New<hero::DBHero>();
            shown->dbHero->guid = hero->guid;
            shown->dbHero->cardId = card;
            shown->dbHero->level = opponent->level;
            shown->dbHero->starLevel = difficulty;
            shown->dbHero->quality = 3;
            shown->battleValue = opponent->battle / 3;
            opponent->battleExts.Add(shown);
        }
        opponents.Add(difficulty, opponent);
    }
    return opponents;
}

Ref<BattleResult> WheelWarAnswers::Fight(int difficulty) {
    const Ref<WheelWarInfo> run = db->curWheelWar;
    const SampleTable& difficulties = server.Table("wheelDifficulty");
    if (!run || !difficulties.HasRow(difficulty))
        return nullptr;
    const bool won = !std::exchange(losesNext, false);
    const auto result = New<BattleResult>();
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    // The main line's third stage is won; the arena's lost battle is lost anywhere.
    result->fightData = !battles ? nullptr
                        : won    ? battles->Record(WonStage, battle::PlaceSceneType::WheelWar)
                                 : battles->Record("arena-loss");
    if (result->fightData)
        result->fightData->sceneType = battle::PlaceSceneType::WheelWar;
    ++run->battleCount;
    ++run->challengeCount;
    if (won) {
        const float factor = std::stof(difficulties.Text(difficulty, "integralFac"));
        run->getScroe += RoundToInt((factor + 1) * LeastBattleTerm);
        run->starCount += difficulties.Int(difficulty, "star");
        result->rewardId = {WinReward};
    }
    int granted = 0;
    for (const int stars : StarRewards)
        granted += run->starCount >= stars ? 1 : 0;
    db->toDayGerRewardCount = std::max(db->toDayGerRewardCount, granted);
    for (int slot = 0; slot < run->equipHeroList.Count() && slot < 5; ++slot) {
        const auto hero = New<battle::BattleHeroData>();
        hero->cardId = run->equipHeroList[slot];
        result->teamHeros.Add(hero);
    }
    result->allScore = run->getScroe;
    result->battleCount = run->battleCount;
    result->challengeCount = run->challengeCount;
    result->starCount = run->starCount;
    result->toDayGerRewardCount = db->toDayGerRewardCount;
    result->matchPlayer = Opponents(++round);
    run->matchPlayer = result->matchPlayer;
    if (std::exchange(clearsTodayInNextAnswer, false))
        ClearToday();
    return result;
}

Ref<ScoreRankingResult> WheelWarAnswers::Ranking() const {
    const auto result = New<ScoreRankingResult>();
    result->isSuccess = true;
    result->rankId = 1;
    for (int place = 1; place <= Ranked; ++place) {
        const auto entry = New<RankingPlayerInfo>();
        entry->pos = place;
        entry->score = 3000 - 150 * place;
        entry->playerInfo = place == ownPlace ? server.player->baseInfo->Clone() : New<PlayerInfo>();
        if (place != ownPlace) {
            entry->playerInfo->guid = RankedGuid(place);
            entry->playerInfo->name = Format("Rival {0}", place);
            entry->playerInfo->level = 40 - place;
            entry->playerInfo->HeadImgID = 26 + place % 10;
        }
        result->rankingPlayerInfos.Add(entry);
    }
    if (result->rankingPlayerInfos.HasIndex(ownPlace - 1)) {
        result->rankingPlayerInfo = result->rankingPlayerInfos[ownPlace - 1];
    } else {
        result->rankingPlayerInfo = New<RankingPlayerInfo>();
        result->rankingPlayerInfo->playerInfo = server.player->baseInfo->Clone();
    }
    return result;
}

} // namespace game::standin
