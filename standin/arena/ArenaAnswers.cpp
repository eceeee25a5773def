#include "standin/arena/ArenaAnswers.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "heroes/hero/api/HeroShares.h"
#include "modes/arena/api/ArenaData.h"
#include "modes/arena/api/ArenaRules.h"
#include "modes/arena/api/IArenaLogic.h"
#include "modes/arena/api/ValueRows.h"
#include "records/arena/Remote.h"
#include "records/codec/Serializer.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "records/hero/DBHero.h"
#include "records/team/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/battle/TeamFights.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/mail/MailAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/team/TeamAnswers.h"

namespace game::standin {
namespace {

using namespace arena;

// A robot's heroes.
constexpr int DefenceHeroes = 3;
constexpr int64_t SecondsPerDay = 86400;

// The robots' names, which no player bears.
constexpr const char* RobotNames[] = {"Cedar", "Iris", "Thistle", "Bracken", "Heather"};

/// A robot's.
Guid MadeUpGuid(int place) {
    return Guid::Parse(Format("A7E0A000-0000-4000-8000-{0:D12}", place));
}

} // namespace

ArenaAnswers::ArenaAnswers(GameServer& server) : Answers(server), db(Save<DBArenaData>(ArenaLogicId)) {
    Create(*db, server.Value(rows::DiZanMaxCount, rows::DailyLikesOtherwise));
    // Tests start with the arena's bubble dismissed, since it would sit over what they tap.
    db->IsBubbleOver = true;
    extra->talkContent = "Come and try";
    extra->likeCountSum = 20;
    // The player's own entry is the player, with the name and the power that the player has now.
    own = server.player->baseInfo;
    for (int place = 1; place <= Places; ++place) {
        ranking.Add(Player(place));
        startingPlaces.Set(ranking.Last().info->guid, place);
    }
    ArenaPlayerData& me = At(OwnPlace);
    me.info = own;
    me.battleValue = own->battleValue;
    startingPlaces.Set(own->guid, OwnPlace);
    // The player's battle value follows the heroes, and the others' stand above and below it.
    gate.onPoll.Add(this, [this] { FollowPower(); });
    me.talkContent = extra->talkContent;
    me.likeCount_Sum = extra->likeCountSum;
    At(4).talkContent = "The tide turns for the patient";
    gate.On(IArenaServer::RefreshChallengePlayers, [this] { return Opponents(); });
    gate.On(IArenaServer::StartBattleLockPlayer, [this](int pos, Guid plyGuid) { return Lock(pos, plyGuid); });
    gate.On(IArenaServer::StartBattlePlayerConfirm, [this](Guid plyGuid) { return Fight(plyGuid); });
    gate.On(IArenaServer::GetRobotHerosData, [this](Guid plyGuid) { return Defence(StartingPlace(plyGuid)); });
    gate.On(IArenaServer::GetPlayerArenaTeam, [this](Guid plyGuid) { return ArenaTeamOf(plyGuid); });
    gate.On(team::ITeamServiceSurportToClient::GetHeroBattleDataExt,
            [this](Guid plyGuid, team::TeamMapType) { return ArenaTeamOf(plyGuid); });
    gate.On(IArenaServer::RequestRankingList, [this](uint64_t version) { return RankingSince(version); });
    gate.On(IArenaServer::DianZanPlayer, [this](Guid plyGuid) { return Like(plyGuid); });
    gate.On(IArenaServer::GetArenaPlayerData, [this](Guid) {
        ArenaPlayerData entry = At(ownPlace);
        entry.battleValue = 0; // the client reads its own team's
        return entry;
    });
    gate.On(IArenaServer::SetArenaRankingTalk, [this](const std::string& content) {
        // As the motto's field holds it.
        if (!talkAccepted ||
            !MottoFits(content, this->server.Value(rows::QianMingMaxLength, rows::LongestMottoOtherwise)))
            return false;
        extra->talkContent = content;
        At(ownPlace).talkContent = content;
        const auto talk = New<AsyncArenaChangeValue>();
        talk->plyGuid = own->guid;
        talk->type = eArenaValue::TalkConent;
        talk->changeV = AsyncValueString::make(content);
        changes.Add({talk});
        return true;
    });
    // Clearing the wait is bought as a unit of its own currency, which the clearing spends.
    gate.On(IArenaServer::ClearChallengeTimeLimit, [this] {
        if (!clearAccepted ||
            !this->server.Get<MoneyAnswers>()->Spend(money::MoneyEnum::TypeEnum::ArenaClearChallengeWaitTime, 1))
            return false;
        challengeLimitSecond = -1;
        return true;
    });
    gate.On(IArenaServer::GetBattleRecordDatas, [this] {
        ForgetOldRecords();
        return Records();
    });
    gate.On(IArenaServer::ViewBattle, [this](Guid guid) {
        ForgetOldRecords();
        const auto video = New<DBBattleRecordVideoData>();
        video->guid = guid;
        const auto record = New<DBBattleRecordData>();
        record->guid = guid;
        // The replay is the fight that the challenge fought; a record kept without one has none.
        record->fightData = fought.Get(guid);
        video->buffer = Serializer::ToBuff(record);
        return video;
    });
}

void ArenaAnswers::ResetLikes() {
    // The likes given to each player are counted for the day, as the likes to give are: a cap on one player held for
    // good would leave the day's likes with none to go to once the top of the ranking had had its share.
    db->leftDianZanCount = server.Value(rows::DiZanMaxCount, rows::DailyLikesOtherwise);
    db->DianZanDic.Clear();
    // And so are the likes received: each player's of today start again, which a fetch since a version is told.
    List<Ref<AsyncArenaChangeBaseValue>> cleared;
    for (ArenaPlayerData& entry : ranking)
        if (entry.likeCount_today != 0) {
            entry.likeCount_today = 0;
            cleared.Add(LikesOf(entry));
        }
    if (!cleared.IsEmpty())
        changes.Add(cleared);
    PushOnSelection();
}

Ref<DianZanResult> ArenaAnswers::Like(Guid plyGuid) {
    const auto result = New<DianZanResult>();
    const int place = PlaceOf(plyGuid);
    // As the ranking offers them: a like left today, to another player of the first places, a few times each.
    if (!MayBeLiked(place, place == ownPlace,
                    server.Value(rows::CanDianZanMaxRanking, rows::LastLikedPlaceOtherwise)) ||
        !HasLikesLeft(db->leftDianZanCount) ||
        !MayLikeAgain(db->DianZanDic.Get(plyGuid, 0),
                      server.Value(rows::MaxDianZanNumForOnePlayer, rows::LikesForOnePlayerOtherwise)))
        return result;
    result->isSuccess = true;
    --db->leftDianZanCount;
    db->DianZanDic.Set(plyGuid, db->DianZanDic.Get(plyGuid, 0) + 1);
    ArenaPlayerData& liked = At(place);
    ++liked.likeCount_today;
    ++liked.likeCount_Sum;
    changes.Add({LikesOf(liked)});
    // The gold of the liker's own band, which the client's tip names.
    if (const int band = BandOf(ownPlace))
        server.Get<MoneyAnswers>()->Add(money::MoneyEnum::TypeEnum::Gold,
                                        server.Table("ranking").Int(band, "like_goldnum"));
    return result;
}

Ref<AsyncArenaChangeValue> ArenaAnswers::LikesOf(const ArenaPlayerData& entry) {
    const auto likes = New<AsyncArenaChangeValue>();
    likes->plyGuid = entry.info->guid;
    likes->type = eArenaValue::LikeCount;
    likes->changeV = AsyncValueInt::make(entry.likeCount_today);
    return likes;
}

int ArenaAnswers::BandOf(int place) const {
    // The first band whose last place is at or after it, or the last band.
    const SampleTable& bands = server.Table("ranking");
    int band = 0;
    for (const int id : bands.ids())
        if (!band || bands.Int(band, "Mini") < place)
            band = id;
    return band;
}

void ArenaAnswers::OnRefresh(int refreshId) {
    if (refreshId == server.Value(rows::RenQiResetRefreshID, rows::LikesRefreshOtherwise))
        ResetLikes();
    if (refreshId != server.Value(rows::arendRewardSend_id, rows::RewardRefreshOtherwise))
        return;
    const SampleTable& bands = server.Table("ranking");
    const int band = BandOf(ownPlace);
    if (band == 0)
        return;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    server.Get<MailAnswers>()->Send("The arena's day", Format("The day is over: you stand {0} in the arena.", ownPlace),
                                    rewards->RewardsAtTurn(bands.Int(band, "rewardID")));
    const int popular = PopularityPlace();
    server.Get<MailAnswers>()->Send(
        "The arena's popularity",
        Format("The day is over: you stand {0} in the arena by the likes you have received.", popular),
        rewards->RewardsAtTurn(bands.Int(BandOf(popular), "popularity_rewardID")));
}

int ArenaAnswers::PopularityPlace() {
    // By the likes received in all: those of today start again at midnight, before the day's rewards are sent. Of
    // players with as many, the one higher in the arena stands first.
    const int mine = At(ownPlace).likeCount_Sum;
    int place = 1;
    for (int other = 1; other <= ranking.Count(); ++other)
        if (const int likes = ranking[other - 1].likeCount_Sum; likes > mine || (likes == mine && other < ownPlace))
            ++place;
    return place;
}

void ArenaAnswers::OnNewCharacter(DateTime) {
    ArenaPlayerData me = At(OwnPlace);
    At(OwnPlace) = Player(OwnPlace);
    startingPlaces.Set(At(OwnPlace).info->guid, OwnPlace);
    startingPlaces.Remove(At(Places).info->guid);
    me.ranking = me.historicHighRanking = Places;
    me.likeCount_today = me.likeCount_Sum = 0;
    At(Places) = me;
    startingPlaces.Set(own->guid, Places);
    extra->likeCountSum = 0;
    ownPlace = Places;
    ChooseOpponents();
}

void ArenaAnswers::PushOnSelection() {
    gate.Push(IArenaClient::Init, db, challengeLimitSecond, extra, ownPlace);
}

int ArenaAnswers::Now() {
    return TimeInfo(Clock::Current().LocalNow()).totalSecond;
}

void ArenaAnswers::FollowPower() {
    // What is listed keeps the values that it was given until the player's, the others' or what is listed changes.
    const Followed now{own->battleValue, server.Get<OtherPlayers>()->Valuations(), ranking.Count(), summaries.Count(),
                       changes.Count()};
    if (followed == now)
        return;
    followed = now;
    const auto follow = [](ArenaPlayerData& entry) {
        if (entry.info)
            entry.battleValue = entry.info->battleValue;
    };
    // The list's values that changed go out as the next batch.
    List<Ref<AsyncArenaChangeBaseValue>> changed;
    for (ArenaPlayerData& entry : ranking) {
        if (!entry.info || entry.battleValue == entry.info->battleValue)
            continue;
        follow(entry);
        const auto value = New<AsyncArenaChangeValue>();
        value->plyGuid = entry.info->guid;
        value->type = eArenaValue::BattleValue;
        value->changeV = AsyncValueInt64::make(entry.battleValue);
        changed.Add(value);
    }
    for (const Ref<DBBattleRecordSimpleData>& summary : summaries) {
        follow(summary->Attacker);
        follow(summary->Defenser);
    }
    if (!changed.IsEmpty()) {
        changes.Add(changed);
        followed.changes = changes.Count();
    }
}

ArenaPlayerData ArenaAnswers::Player(int place) const {
    ArenaPlayerData entry;
    // A player of the roster, whose rank is the place it starts at, defends with its own team; a robot with heroes of
    // the level of the robot row of its place, worth at least that row's least battle value.
    const bool isAI = robots.Contains(place);
    const Ref<OtherPlayers> others = server.Get<OtherPlayers>();
    if (isAI) {
        const int robotRow = RobotRowOf(place);
        const SampleTable& robotRows = server.Table("Arenarobot");
        const int level = robotRow ? robotRows.Int(robotRow, "level") : 1;
        const int robot = robots.IndexOf(place);
        entry.info = others->Placed(MadeUpGuid(place), RobotNames[robot % std::size(RobotNames)],
                                    {.appId = own->app_id,
                                     .level = level,
                                     .headImage = 26 + place % 10,
                                     .display = 1001 + place % 6,
                                     .heroes = {.count = DefenceHeroes,
                                                .level = level,
                                                .least = robotRow ? robotRows.Int(robotRow, "zhanli_Mini") : 0}});
        others->MarkRobot(entry.info->guid);
    } else {
        entry.info = others->Ranked(place);
    }
    entry.battleValue = entry.info->battleValue;
    entry.ranking = place;
    entry.historicHighRanking = std::max(1, place - 2);
    entry.isAI = isAI;
    entry.likeCount_today = place <= 10 ? 11 - place : 0;
    entry.likeCount_Sum = 400 / place;
    return entry;
}

int ArenaAnswers::RobotRowOf(int place) const {
    // As the reward bands: the first row whose place is at or after it, or the last row.
    const SampleTable& rows = server.Table("Arenarobot");
    int found = 0;
    for (const int id : rows.ids())
        if (!found || rows.Int(found, "rank") < place)
            found = id;
    return found;
}

const ArenaPlayerData& ArenaAnswers::StartedAt(int place) const {
    const Guid guid = place == StartingPlace(own->guid) ? own->guid
                      : robots.Contains(place)          ? MadeUpGuid(place)
                                                        : server.Get<OtherPlayers>()->Ranked(place)->guid;
    return ranking[PlaceOf(guid) - 1];
}

List<ArenaPlayerData> ArenaAnswers::Opponents() {
    List<ArenaPlayerData> shown;
    for (const int place : opponents)
        shown.Add(StartedAt(place));
    return shown;
}

void ArenaAnswers::ChooseOpponents() {
    // The nearest above the player first, then, where too few stand above, the nearest below.
    List<int> chosen;
    for (int place = ownPlace - 1; place >= 1 && chosen.Count() < ChosenOpponents; --place)
        chosen.Add(StartingPlace(At(place).info->guid));
    for (int place = ownPlace + 1; place <= ranking.Count() && chosen.Count() < ChosenOpponents; ++place)
        chosen.Add(StartingPlace(At(place).info->guid));
    opponents = chosen;
}

StartBattleResult ArenaAnswers::Lock(int pos, Guid plyGuid) {
    StartBattleResult result;
    // The place as the client's list shows it, which is one of the ranking's.
    if (pos < 1 || pos > ranking.Count()) {
        result.error = true;
        return result;
    }
    if (const int place = PlaceOf(plyGuid); place != pos) {
        // Moved since the list was fetched: who stands at that place now, and where the chosen one stands, or, for
        // one who has left the ranking, only the former.
        result.isChange = true;
        result.changePlayerDatas = {At(pos)};
        if (place != 0)
            result.changePlayerDatas.Add(At(place));
        return result;
    }
    const StartBattleByPosResult fight = Fight(plyGuid);
    result.error = fight.error;
    result.fightData = fight.fightData;
    result.challengeLimitSecond = fight.challengeLimitSecond;
    result.recordData = fight.recordData;
    return result;
}

int ArenaAnswers::StartingPlace(Guid plyGuid) const {
    const int* place = startingPlaces.Find(plyGuid);
    return place ? *place : 0;
}

int ArenaAnswers::PlaceOf(Guid plyGuid) const {
    for (int place = 1; place <= ranking.Count(); ++place)
        if (ranking[place - 1].info->guid == plyGuid)
            return place;
    return 0;
}

List<Ref<hero::HeroBattleDataExt>> ArenaAnswers::Defence(int place) const {
    if (place <= 0)
        return {};
    // A whole team of nine places, as a stored team is sent; the pre-battle window lays out nothing less.
    List<Ref<hero::HeroBattleDataExt>> heroes = server.Get<OtherPlayers>()->TeamOf(StartedAt(place).info->guid);
    for (const Ref<hero::HeroBattleDataExt>& hero : heroes)
        if (hero)
            hero->isRobot = robots.Contains(place);
    return heroes;
}

int ArenaAnswers::WaitAfterLoss() const {
    const int64_t wait = std::max(server.Value(rows::ChallengeFaildWaitTime, rows::WaitAfterLossOtherwise), 0);
    return ClampToInt(Now() + wait);
}

bool ArenaAnswers::MayChallenge() const {
    return ChallengeWaitOver(Now(), challengeLimitSecond);
}

StartBattleByPosResult ArenaAnswers::Fight(Guid plyGuid) {
    StartBattleByPosResult result;
    const int defender = PlaceOf(plyGuid);
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    const PlayerTeam team = battles->Team(team::TeamMapType::ArenaMain);
    const Ref<MoneyAnswers> money = server.Get<MoneyAnswers>();
    // The challenge is spent before the fight: without one left, the purse tips what lacks and nothing is fought.
    if (defender == 0 || defender == ownPlace || team.refusal != TeamRefusal::None || !MayChallenge() ||
        !money->Spend(money::MoneyEnum::TypeEnum::ArenaChallengeCount, 1)) {
        result.error = true;
        return result;
    }
    result.fightData = FightTeams(*battles, team, ShownTeam(*battles, Defence(StartingPlace(plyGuid))),
                                  battle::PlaceSceneType::JJC, server.Value(rows::Stage_ID, rows::StageOtherwise));
    const bool loses = !Won(*result.fightData);
    // The client shows this reward itself once the fight is over. The fight stands whatever its reward: one that
    // would not be booked whole is not booked. The challenge is spent and fought by now, so a reward of no type is left
    // out, with a line, rather than the answer.
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> reward =
        rewards->RewardsAtTurn((loses ? server.Value(rows::ChallengeFailRewardID, rows::LossRewardOtherwise)
                                      : server.Value(rows::ChallengeScussessRewardID, rows::WinRewardOtherwise)));
    if (rewards->Fits(reward))
        rewards->Book(reward);
    const auto summary = New<DBBattleRecordSimpleData>();
    summary->guid = Guid::NewGuid();
    summary->Attacker = At(ownPlace);
    summary->Defenser = At(defender);
    summary->isChallengeSuccess = !loses;
    const bool rises = !loses && defender < ownPlace;
    summary->rankingOffset = rises ? defender - ownPlace : 0;
    summary->time = Now();
    if (rises) {
        Swap(defender, ownPlace);
        summary->Attacker.ranking = At(ownPlace).ranking;
        summary->Defenser.ranking = At(PlaceOf(plyGuid)).ranking;
    }
    if (loses) {
        challengeLimitSecond = WaitAfterLoss();
        result.challengeLimitSecond = challengeLimitSecond;
    }
    result.recordData = summary;
    // The records list the challenge as its result says, and its replay is the fight fought.
    summaries.Add(summary);
    replays.Set(summary->guid, true);
    fought.Set(summary->guid, result.fightData);
    return result;
}

void ArenaAnswers::Swap(int upper, int lower) {
    std::swap(ranking[lower - 1], ranking[upper - 1]);
    List<Ref<AsyncArenaChangeBaseValue>> moves;
    for (const int at : {upper, lower}) {
        ArenaPlayerData& entry = At(at);
        entry.ranking = at;
        entry.historicHighRanking = std::min(entry.historicHighRanking, at);
        const auto move = New<AsyncArenaChangeValue>();
        move->plyGuid = entry.info->guid;
        move->type = eArenaValue::Ranking;
        move->changeV = AsyncValueInt::make(at);
        moves.Add(move);
    }
    changes.Add(moves);
    if (ownPlace != upper && ownPlace != lower)
        return;
    ownPlace = ownPlace == upper ? lower : upper;
    ChooseOpponents();
    gate.Push(IArenaClient::RaningChange, ownPlace);
}

bool ArenaAnswers::Overtake(int from, int to) {
    // The player's own challenges are fought.
    if (to < 1 || from <= to || from > ranking.Count() || from == ownPlace)
        return false;
    const ArenaPlayerData attacker = At(from);
    const bool beatsPlayer = to == ownPlace;
    Swap(to, from);
    if (beatsPlayer)
        RecordDefence(attacker, true, to - from);
    return true;
}

bool ArenaAnswers::Held(int from) {
    if (from < 1 || from > ranking.Count() || from == ownPlace)
        return false;
    RecordDefence(At(from), false, 0);
    return true;
}

void ArenaAnswers::RecordDefence(const ArenaPlayerData& attacker, bool won, int offset) {
    const auto summary = New<DBBattleRecordSimpleData>();
    summary->guid = Guid::NewGuid();
    summary->Attacker = attacker;
    summary->Attacker.ranking = PlaceOf(attacker.info->guid);
    summary->Defenser = At(ownPlace);
    summary->isChallengeSuccess = won;
    summary->rankingOffset = offset;
    summary->time = Now();
    summaries.Add(summary);
    replays.Set(summary->guid, false);
}

Ref<RequestRankingListResult> ArenaAnswers::RankingSince(uint64_t version) {
    // The list as first made is version 1; each batch of changes leads to the next. The whole list holds them all,
    // and so is the latest version; a version the list never had gets it too.
    const auto result = New<RequestRankingListResult>();
    const uint64_t latest = 1 + changes.Count();
    if (version == 0 || version > latest) {
        result->version = latest;
        result->players = ranking;
        return result;
    }
    result->change = true;
    result->version = latest;
    for (int batch = static_cast<int>(version) - 1; batch < changes.Count(); ++batch)
        result->changes.AddRange(changes[batch]);
    return result;
}

List<Ref<hero::HeroBattleDataExt>> ArenaAnswers::ArenaTeamOf(Guid plyGuid) const {
    return plyGuid == own->guid ? OwnDefence() : Defence(StartingPlace(plyGuid));
}

List<Ref<hero::HeroBattleDataExt>> ArenaAnswers::OwnDefence() const {
    // The team that the player set for the arena's defence, as the player's other teams are stored: nine places, each
    // hero as it fights there, with the fetters that the team around it gives it, and valued so.
    List<Ref<hero::HeroBattleDataExt>> heroes;
    const Ref<TeamAnswers> teams = server.Get<TeamAnswers>();
    const int* id = teams ? teams->teamMap.Find(static_cast<int>(team::TeamMapType::ArenaDefense)) : nullptr;
    const Ref<team::DBTeam> stored = id ? teams->Find(*id) : nullptr;
    if (!stored)
        return heroes;
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    const Ref<HeroAnswers> owned = server.Get<HeroAnswers>();
    List<Ref<hero::DBHeroData>> placed;
    for (const Guid& place : stored->TeamHero) {
        const Ref<hero::DBHeroData>* hero = place == Guid{} ? nullptr : owned->heroes->allHeroData.Find(place);
        placed.Add(hero ? *hero : nullptr);
    }
    const List<List<int>> fetters = battles->FetterSkills(placed);
    for (int slot = 0; slot < placed.Count(); ++slot) {
        if (!placed[slot]) {
            heroes.Add(nullptr);
            continue;
        }
        const auto shown = New<hero::HeroBattleDataExt>();
        shown->dbHero = placed[slot]->dbhero;
        shown->pros = battles->Attributes(*placed[slot]).final;
        shown->skills = battles->Skills(*placed[slot]);
        if (slot < fetters.Count())
            for (const int skill : fetters[slot])
                shown->skills.Set(skill, 1);
        shown->battleValue = battles->Power(*shown);
        heroes.Add(shown);
    }
    return heroes;
}

void ArenaAnswers::ForgetOldRecords() {
    const int64_t kept =
        int64_t{std::max(server.Value(rows::BattleRecordSaveTime, rows::RecordDaysOtherwise), 0)} * SecondsPerDay;
    const int64_t now = Now();
    summaries.RemoveAll([&](const Ref<DBBattleRecordSimpleData>& summary) {
        if (now - summary->time <= kept)
            return false;
        replays.Remove(summary->guid);
        fought.Remove(summary->guid);
        return true;
    });
}

Ref<ClientBattleRecordSimpleData> ArenaAnswers::Records() const {
    const auto records = New<ClientBattleRecordSimpleData>();
    records->simpleDatas = summaries;
    records->simpleDataStateDic = replays;
    return records;
}

} // namespace game::standin
