#include "standin/wheel_war/WheelWarAnswers.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "modes/wheel_war/api/ValueRows.h"
#include "modes/wheel_war/api/WheelWarRules.h"
#include "records/battle/record/BattleSetup.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/CloneExtends.h"
#include "records/hero/DBHero.h"
#include "records/wheel_war/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/battle/TeamFights.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/mail/MailAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace game::standin {
namespace {

using namespace wheel_war;

constexpr const char* Names[] = {"Bramble", "Cinder", "Dusk", "Ember", "Flint", "Grove", "Heron"};
constexpr int Difficulties = 3;
constexpr int Places = 9;
constexpr int Rivals = 11;
// The rivals' week scores: the best first, each 150 below the one before.
constexpr int BestRival = 3350;
constexpr int RivalStep = 150;

// To the nearest integer, a half to the even one.
int Rounded(float value) {
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}

} // namespace

WheelWarAnswers::WheelWarAnswers(GameServer& server)
    : Answers(server), db(Save<WheelWarPublicDatas>(WheelWarLogicId)),
      system(server.Value(rows::MenuId, rows::MenuIdOtherwise)) {
    db->centerServerID = CentreId;
    db->weekScore = 2600;
    db->toDayMaxScore = 200;
    if (const Ref<SystemOpenAnswers> systems = server.Get<SystemOpenAnswers>())
        weekBegan = systems->WindowBegan(system, server.Telling());

    // The wheel war plays with a team of its own, at first the main line's heroes.
    AddModeTeam(server, TeamID, team::TeamMapType::WheelWar);

    gate.On(IWheelWarServer::OpenWheelWar, [this](const List<int>& heroes) {
        if (refusePool || !PoolAllowed(heroes))
            return Dict<int, Ref<MatchPlayerInfo>>();
        round = 0;
        // The day's first run fixes the day's league, as the client does.
        if (db->toDayBattle == 0)
            db->toDayBattle = this->server.player->baseInfo->rankingBattleValue.maxBattleValue;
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
    gate.onPoll.Add(this, [this] { FollowWeek(this->server.Telling()); });
}

void WheelWarAnswers::BeforeSelection() {
    // The player's best battle value, which the record carries; the profile has set the value of now.
    const Ref<PlayerInfo>& me = server.player->baseInfo;
    me->rankingBattleValue.maxBattleValue = std::max(me->rankingBattleValue.maxBattleValue, me->battleValue);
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
    // The day that ends belongs to its week: a week that has turned by the time of the clear (a clock that leapt over
    // both) ends with the day's best in it, and the next starts from nothing, as the client's next login holds it.
    FollowWeek(server.Telling());
}

void WheelWarAnswers::OnRefresh(int refreshId) {
    if (refreshId == server.Value(rows::Refresh_Data_RefreshId, rows::DataRefreshOtherwise))
        ClearToday();
}

void WheelWarAnswers::OnTableSet(const std::string& name) {
    if (name == "value")
        system = server.Value(rows::MenuId, rows::MenuIdOtherwise);
}

void WheelWarAnswers::OnNewCharacter(DateTime) {
    db->weekScore = 0;
    db->toDayMaxScore = 0;
}

void WheelWarAnswers::FollowWeek(DateTime at) {
    const Ref<SystemOpenAnswers> systems = server.Get<SystemOpenAnswers>();
    if (!systems)
        return;
    // A clock set back opens no window afresh.
    const std::optional<DateTime> began = systems->WindowBegan(system, at);
    if (!began || (weekBegan && *began <= *weekBegan))
        return;
    // The first window that the player meets starts a week; only one that follows a week ends it.
    if (weekBegan)
        CloseWeek();
    weekBegan = began;
    db->weekScore = 0;
}

void WheelWarAnswers::CloseWeek() {
    // The week's final score is that of its days that have ended: the day's clear, which comes before the week's turn
    // when both fall at once, has moved the last one's best in. The day that the turn falls in counts in the new week,
    // as the client holds it (its week starts again beside today's best, which the next clear adds), so that no best
    // counts in two weeks. The league is the ranking's, which the weekly reward window shares while the player's battle
    // value keeps to it.
    const int score = db->weekScore;
    const int league = League();
    const SampleTable& bands = server.Table("danScore");
    List<ScoreBand> scoreBands;
    for (const int id : bands.ids())
        if (bands.Int(id, "dangradingId") == league)
            scoreBands.Add({.score = bands.Int(id, "score"), .reward = bands.Int(id, "rewardID")});
    const SampleTable& places = server.Table("clrankReward");
    List<PlaceBand> placeBands;
    for (const int id : places.ids())
        if (places.Int(id, "rankId") == league)
            placeBands.Add({.place = places.Int(id, "place"), .reward = places.Int(id, "rewardID")});
    const std::optional<int> place = PlaceOf(score);
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    List<Reward> earned;
    for (const int reward : {WeekReward(scoreBands, score), place ? PlaceReward(placeBands, *place) : -1})
        if (reward > 0)
            earned.AddRange(rewards->RewardsAtTurn(reward));
    if (earned.IsEmpty())
        return;
    // The mail row names its texts; a row or a text that the tables lack sends the rewards still, untitled.
    const SampleTable& mails = server.Table("mail");
    const SampleTable& texts = server.Table("en/mail_s");
    const int row = rows::RankingEmailId;
    int contentRow = 0;
    const auto text = [&](const char* column, const char* textColumn, int& id) {
        return mails.HasRow(row) && TryParseInt(mails.Text(row, column), id) && texts.HasRow(id)
                   ? texts.Text(id, textColumn)
                   : std::string();
    };
    int titleRow = 0;
    const std::string title = text("title", "title", titleRow);
    std::string content = text("content", "text", contentRow);
    // A text that does not format is sent as it stands, and the week turns all the same.
    try {
        content = Format(content, score);
    } catch (const Error& error) {
        console::Error(Format("en/mail_s {0}: the week's mail text does not format ({1}); it is sent as it stands",
                              contentRow, error));
    }
    server.Get<MailAnswers>()->Send(title, content, earned);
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
        // Levels 5, 20 and 45 the first time each is met, with three heroes of that level whose star and quality rise
        // with the difficulty. A rival whom another answer has named already (a friend) fights with its own team.
        const int level = 5 * difficulty * difficulty;
        const Ref<OtherPlayers> others = server.Get<OtherPlayers>();
        const Ref<PlayerInfo> rival =
            others->Named(Names[(at * Difficulties + difficulty - 1) % std::size(Names)],
                          {.level = level,
                           .display = 1003 + difficulty,
                           .heroes = {.count = 3, .level = level, .star = difficulty, .quality = 1 + difficulty}});
        opponent->name = rival->name;
        opponent->level = rival->level;
        opponent->showHeroId = rival->display_id;
        for (const Ref<hero::HeroBattleDataExt>& member : others->TeamOf(rival->guid)) {
            if (!member)
                continue;
            const auto hero = New<battle::BattleHeroData>();
            hero->guid = member->guid();
            hero->cardId = member->dbHero->cardId;
            hero->level = member->dbHero->level;
            opponent->heros.Add(hero);
            opponent->battleExts.Add(CloneExtends::CloneStreamObject(member));
        }
        // Its battle value is that of the heroes it fights with.
        opponent->battle = rival->battleValue;
        // A whole team of nine places, as a stored team is sent; the pre-battle window lays out nothing less.
        while (opponent->battleExts.Count() < Places)
            opponent->battleExts.Add(nullptr);
        opponents.Add(difficulty, opponent);
    }
    return opponents;
}

bool WheelWarAnswers::Open() const {
    // Unlocked, and inside its window of the weekly rotation, as the client's main window asks.
    const Ref<SystemOpenAnswers> systems = server.Get<SystemOpenAnswers>();
    return systems && systems->IsUnlocked(system) && systems->InWindow(system, server.Telling());
}

bool WheelWarAnswers::PoolAllowed(const List<int>& heroes) const {
    // The main screen's rules of a pool, and heroes of the player's own.
    if (RefusalOf(PoolOpening{.open = Open(),
                              .pool = heroes,
                              .fewest = server.Value(rows::Battle_Min_Hero_Count, rows::FewestHeroesOtherwise),
                              .most = server.Value(rows::Max_Select_Hero_Count, rows::MostHeroesOtherwise)}) !=
        PoolRefusal::None)
        return false;
    const Ref<HeroAnswers> owned = server.Get<HeroAnswers>();
    return !heroes.Exists([&](int hero) { return !owned->Find(hero); });
}

int WheelWarAnswers::Easiest() const {
    // The difficulty of the lowest battle factor, the first of them on a tie.
    const SampleTable& difficulties = server.Table("wheelDifficulty");
    int easiest = 0;
    for (const int id : difficulties.ids())
        if (easiest == 0 ||
            std::stof(difficulties.Text(id, "battleFac")) < std::stof(difficulties.Text(easiest, "battleFac")))
            easiest = id;
    return easiest;
}

int WheelWarAnswers::Score(int difficulty, int special, int first, int standing) const {
    const SampleTable& difficulties = server.Table("wheelDifficulty");
    const auto factor = [&](const char* column) { return std::stof(difficulties.Text(difficulty, column)); };
    const float param = server.FloatValue(rows::Base_Score_Param, rows::BaseScoreParamOtherwise);
    const float least = server.FloatValue(rows::Min_Base_Score, rows::MinBaseScoreOtherwise);
    const auto term =
        static_cast<int>(std::max(static_cast<float>(server.player->baseInfo->battleValue) / param, least));
    const int base = Rounded((factor("integralFac") + 1) * static_cast<float>(term));
    return base + Rounded(factor("spFac") * static_cast<float>(special * base)) +
           Rounded(factor("firstFac") * static_cast<float>(first * base)) +
           Rounded(factor("personFac") * static_cast<float>(standing * base));
}

Ref<BattleResult> WheelWarAnswers::Fight(int difficulty) {
    const Ref<WheelWarInfo> run = db->curWheelWar;
    const SampleTable& difficulties = server.Table("wheelDifficulty");
    // The run's rules, as the run asks them: a run that has had its last battle waits for its reset, and one whose
    // challenges are used fights only the easiest difficulty.
    if (!difficulties.HasRow(difficulty) ||
        RefusalOf(BattleStart{.running = static_cast<bool>(run),
                              .battleCount = run ? run->battleCount : 0,
                              .easiest = difficulty == Easiest(),
                              .challengeCount = run ? run->challengeCount : 0,
                              .challengeLimit = server.Value(rows::ChallengeCount, rows::ChallengesOtherwise)}) !=
            BattleRefusal::None)
        return nullptr;
    const Ref<MatchPlayerInfo>* opponent = run->matchPlayer.Find(difficulty);
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    PlayerTeam team = battles->Team(team::TeamMapType::WheelWar);
    // Only the pool's heroes fight.
    team.fighters.RemoveAll([&](const FighterSetup& fighter) { return !run->equipHeroList.Contains(fighter.card); });
    if (!opponent || !*opponent || team.refusal != TeamRefusal::None || team.fighters.IsEmpty())
        return nullptr;
    const auto result = New<BattleResult>();
    result->fightData = FightTeams(*battles, team, ShownTeam(*battles, (*opponent)->battleExts),
                                   battle::PlaceSceneType::WheelWar, server.Value(rows::StageId, rows::StageOtherwise));
    const bool won = Won(*result->fightData);
    ++run->battleCount;
    ++run->challengeCount;
    for (const FighterSetup& fighter : team.fighters) {
        const auto hero = New<battle::BattleHeroData>();
        hero->cardId = fighter.card;
        hero->level = fighter.level;
        result->teamHeros.Add(hero);
    }
    if (won) {
        // The score as the victory window breaks it down: bonuses for the special heroes not used yet in the run,
        // for the heroes in their first won fight of the run, and for every fighter still standing.
        int special = 0;
        int first = 0;
        for (const FighterSetup& fighter : team.fighters) {
            if (specialHeroes.Contains(fighter.card) && !run->usedSpHeroList.Contains(fighter.card)) {
                run->usedSpHeroList.Add(fighter.card);
                ++special;
            }
            if (!run->joinBattleHeroList.Contains(fighter.card)) {
                run->joinBattleHeroList.Add(fighter.card);
                ++first;
            }
        }
        const int standing = Standing(*result->fightData, 1) + Standing(*result->fightData, 2);
        const int score = Score(difficulty, special, first, standing);
        run->getScroe += score;
        result->score = score;
        run->starCount += difficulties.Int(difficulty, "star");
        // The run's windows show the reward; the server pays it with the result. The win stands whatever its reward:
        // one that would not be booked whole is not booked, and the result names none. The score is counted by now, so
        // a reward of no type is left out, with a line, rather than the answer.
        const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
        const List<Reward> reward = rewards->RewardsAtTurn(WinReward);
        if (rewards->Fits(reward)) {
            result->rewardId = {WinReward};
            rewards->Book(reward);
        }
    }
    PayStarRewards(run->starCount);
    result->allScore = run->getScroe;
    result->battleCount = run->battleCount;
    result->challengeCount = run->challengeCount;
    result->starCount = run->starCount;
    result->toDayGerRewardCount = db->toDayGerRewardCount;
    result->matchPlayer = Opponents(++round);
    run->matchPlayer = result->matchPlayer;
    // The run's last battle ends it, and its score counts for the day's best, as the client books it then.
    if (RunIsOver(run->battleCount))
        db->toDayMaxScore = std::max(db->toDayMaxScore, run->getScroe);
    if (std::exchange(clearsTodayInNextAnswer, false))
        ClearToday();
    return result;
}

int WheelWarAnswers::League() const {
    const int64_t battle =
        db->toDayBattle != 0 ? db->toDayBattle : server.player->baseInfo->rankingBattleValue.maxBattleValue;
    // The league with the highest threshold that the value reaches; below them all, the highest.
    const SampleTable& leagues = server.Table("clrank");
    int found = 0;
    int highest = 0;
    for (const int id : leagues.ids()) {
        const int threshold = leagues.Int(id, "battleValue");
        if (highest == 0 || threshold > leagues.Int(highest, "battleValue"))
            highest = id;
        if (threshold <= battle && (found == 0 || threshold > leagues.Int(found, "battleValue")))
            found = id;
    }
    return found != 0 ? found : highest;
}

void WheelWarAnswers::PayStarRewards(int stars) {
    const SampleTable& table = server.Table("clrankStarReward");
    const int league = League();
    List<int> rows;
    for (const int id : table.ids())
        if (table.Int(id, "clrankId") == league)
            rows.Add(id);
    rows.Sort([&](int x, int y) { return table.Int(x, "starCount") < table.Int(y, "starCount"); });
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    // A star reward is a grant: a cell that no table can book is left out with a line, and the rest is paid. One that
    // would not be booked whole stays owed, with those after it, until a later result.
    for (int i = db->toDayGerRewardCount; i < rows.Count() && table.Int(rows[i], "starCount") <= stars; ++i) {
        const List<Reward> reward = rewards->RewardsAtTurn(table.Int(rows[i], "reward"));
        if (!rewards->Fits(reward))
            break;
        rewards->Book(reward);
        db->toDayGerRewardCount = i + 1;
    }
}

Ref<ScoreRankingResult> WheelWarAnswers::Ranking() {
    const auto result = New<ScoreRankingResult>();
    result->isSuccess = true;
    result->rankId = League();
    const List<Guid>& rivals = ChosenRivals();
    for (int n = 1; n <= rivals.Count(); ++n) {
        const auto entry = New<RankingPlayerInfo>();
        entry->score = BestRival - RivalStep * (n - 1);
        entry->playerInfo = server.Get<OtherPlayers>()->Find(rivals[n - 1]);
        result->rankingPlayerInfos.Add(entry);
    }
    // The player by the week's score, as the main window counts it, behind the rivals with as much.
    const auto own = New<RankingPlayerInfo>();
    own->score = db->weekScore + db->toDayMaxScore;
    own->playerInfo = server.player->baseInfo->Clone();
    if (const std::optional<int> place = PlaceOf(own->score))
        result->rankingPlayerInfos.Insert(*place - 1, own);
    for (int place = 1; place <= result->rankingPlayerInfos.Count(); ++place)
        result->rankingPlayerInfos[place - 1]->pos = place;
    result->rankingPlayerInfo = own;
    return result;
}

std::optional<int> WheelWarAnswers::PlaceOf(int score) {
    // A player with no score has not played the week: he is unplaced, in the ranking and in the week's mail alike.
    if (!ranked || score <= 0)
        return std::nullopt;
    // The rivals' scores fall from the best by a step each.
    const int count = ChosenRivals().Count();
    int ahead = 0;
    while (ahead < count && BestRival - RivalStep * ahead >= score)
        ++ahead;
    return ahead + 1;
}

const List<Guid>& WheelWarAnswers::ChosenRivals() {
    if (rivals.IsEmpty()) {
        // The league's rivals are the roster's players nearest the player in best battle value when it is first
        // ranked; their week's scores are the league's, the best first.
        const Ref<OtherPlayers> others = server.Get<OtherPlayers>();
        const int64_t mine = server.player->baseInfo->rankingBattleValue.maxBattleValue;
        List<Ref<PlayerInfo>> roster;
        for (int rank = 1; rank <= OtherPlayers::RosterSize; ++rank)
            roster.Add(others->Ranked(rank));
        others->ValueTeams();
        roster.Sort([&](const Ref<PlayerInfo>& a, const Ref<PlayerInfo>& b) {
            const int64_t x = std::abs(a->rankingBattleValue.maxBattleValue - mine);
            const int64_t y = std::abs(b->rankingBattleValue.maxBattleValue - mine);
            return x != y ? x < y : a->user_id < b->user_id;
        });
        List<Ref<PlayerInfo>> near = roster.GetRange(0, std::min(Rivals, roster.Count()));
        near.Sort([](const Ref<PlayerInfo>& a, const Ref<PlayerInfo>& b) {
            return a->rankingBattleValue.maxBattleValue > b->rankingBattleValue.maxBattleValue;
        });
        for (const Ref<PlayerInfo>& rival : near)
            rivals.Add(rival->guid);
    }
    return rivals;
}

} // namespace game::standin
