#include "standin/arena/ArenaAnswers.h"

#include "base/Format.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "modes/arena/api/IArenaLogic.h"
#include "records/arena/Remote.h"
#include "records/codec/Serializer.h"
#include "records/hero/DBHero.h"
#include "records/team/Remote.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/money/MoneyAnswers.h"

namespace game::standin {
namespace {

using namespace arena;

constexpr int StartingLikes = 20;
constexpr const char* Names[] = {"Ash",   "Birch", "Cedar",   "Dawn",    "Ember",  "Fern", "Gale",
                                 "Hazel", "Iris",  "Juniper", "Kestrel", "Linden", "Moss", "Nettle",
                                 "Oriel", "Pine",  "Quill",   "Rowan",   "Sorrel"};

Guid PlaceGuid(int place) {
    return Guid::Parse(Format("A7E0A000-0000-4000-8000-{0:D12}", place));
}

} // namespace

ArenaAnswers::ArenaAnswers(GameServer& server) : Answers(server), db(Save<DBArenaData>(ArenaLogicId)) {
    db->leftDianZanCount = StartingLikes;
    // Tests start with the arena's bubble dismissed, since it would sit over what they tap.
    db->IsBubbleOver = true;
    db->DefenseTeamID = 1;
    extra->talkContent = "Come and try";
    extra->likeCountSum = 20;
    // The player's own entry is the player, with the name and the power that the player has now.
    own = server.player->baseInfo;
    for (int place = 1; place <= Places; ++place) {
        const bool isAI = robots.Contains(place);
        const std::string name = place <= 19 ? Names[place - 1] : Format("Challenger {0}", place);
        ranking.Add(Player(place, name, isAI));
    }
    ArenaPlayerData& me = At(OwnPlace);
    me.info = own;
    me.battleValue = own->battleValue;
    me.talkContent = extra->talkContent;
    me.likeCount_Sum = extra->likeCountSum;
    At(4).talkContent = "The tide turns for the patient";
    newcomer = New<PlayerInfo>();
    newcomer->guid = PlaceGuid(Places + 1);
    newcomer->name = "B";
    newcomer->app_id = own->app_id;
    newcomer->level = 30;

    summaries = {Summary(Guid::Parse("A7E0B000-0000-4000-8000-000000000001"), 9, true, true, 3, 7200),
                 Summary(Guid::Parse("A7E0B000-0000-4000-8000-000000000002"), 14, false, false, -5, 3600),
                 Summary(Guid::Parse("A7E0B000-0000-4000-8000-000000000003"), 7, true, false, 0, 600)};
    replays.Set(summaries[0]->guid, true);
    replays.Set(summaries[1]->guid, true);
    replays.Set(summaries[2]->guid, false);

    gate.On(IArenaServer::RefreshChallengePlayers, [this] { return Opponents(); });
    gate.On(IArenaServer::StartBattleLockPlayer, [this](int pos, Guid plyGuid) { return Lock(pos, plyGuid); });
    gate.On(IArenaServer::StartBattlePlayerConfirm, [this](Guid plyGuid) { return Fight(plyGuid, false); });
    gate.On(IArenaServer::GetRobotHerosData, [this](Guid) { return Team(1004); });
    gate.On(IArenaServer::GetPlayerArenaTeam,
            [this](Guid plyGuid) { return plyGuid == own->guid ? Team(1001) : Team(1004); });
    gate.On(team::ITeamServiceSurportToClient::GetHeroBattleDataExt,
            [this](Guid, team::TeamMapType) { return Team(1004); });
    gate.On(IArenaServer::RequestRankingList, [this](uint64_t version) { return RankingSince(version); });
    gate.On(IArenaServer::DianZanPlayer, [this](Guid plyGuid) {
        const auto result = New<DianZanResult>();
        result->isSuccess = db->leftDianZanCount > 0;
        if (result->isSuccess) {
            --db->leftDianZanCount;
            db->DianZanDic.Set(plyGuid, db->DianZanDic.Get(plyGuid, 0) + 1);
        }
        return result;
    });
    gate.On(IArenaServer::GetArenaPlayerData, [this](Guid) {
        ArenaPlayerData entry = At(OwnPlace);
        entry.battleValue = 0; // the client reads its own team's
        return entry;
    });
    gate.On(IArenaServer::SetArenaRankingTalk, [this](const std::string& content) {
        if (!talkAccepted)
            return false;
        extra->talkContent = content;
        At(OwnPlace).talkContent = content;
        return true;
    });
    gate.On(IArenaServer::ClearChallengeTimeLimit, [this] {
        if (!clearAccepted)
            return false;
        challengeLimitSecond = -1;
        return true;
    });
    gate.On(IArenaServer::GetBattleRecordDatas, [this] { return Records(); });
    gate.On(IArenaServer::ViewBattle, [this](Guid guid) {
        const auto video = New<DBBattleRecordVideoData>();
        video->guid = guid;
        const auto record = New<DBBattleRecordData>();
        record->guid = guid;
        const Ref<BattleAnswers> battles = this->server.Get<BattleAnswers>();
        record->fightData = battles ? battles->Record("arena-win") : nullptr;
        video->buffer = Serializer::ToBuff(record);
        return video;
    });
}

void ArenaAnswers::PushOnSelection() {
    gate.Push(IArenaClient::Init, db, challengeLimitSecond, extra, OwnPlace);
}

int ArenaAnswers::Now() {
    return TimeInfo(Clock::Current().LocalNow()).totalSecond;
}

Guid ArenaAnswers::Named(const std::string& name) const {
    if (name == "A")
        return PlaceGuid(8);
    if (name == "B")
        return newcomer->guid;
    if (name == "C")
        return PlaceGuid(5);
    return own->guid;
}

ArenaPlayerData ArenaAnswers::Player(int place, const std::string& name, bool isAI) const {
    ArenaPlayerData entry;
    entry.info = New<PlayerInfo>();
    entry.info->guid = PlaceGuid(place);
    entry.info->name = name;
    entry.info->app_id = own->app_id;
    entry.info->level = 60 - place / 6;
    entry.info->display_id = 1001 + place % 6;
    entry.info->HeadImgID = 26 + place % 10;
    entry.ranking = place;
    entry.historicHighRanking = std::max(1, place - 2);
    entry.battleValue = own->battleValue * 2 * OwnPlace / (place + OwnPlace); // above and below the player's
    entry.isAI = isAI;
    entry.likeCount_today = place <= 10 ? 11 - place : 0;
    entry.likeCount_Sum = 400 / place;
    return entry;
}

List<ArenaPlayerData> ArenaAnswers::Opponents() {
    List<ArenaPlayerData> shown;
    for (const int place : opponents)
        shown.Add(At(place));
    return shown;
}

StartBattleResult ArenaAnswers::Lock(int pos, Guid plyGuid) {
    StartBattleResult result;
    if (plyGuid == GuidAt(11)) {
        // 11 has fallen: the player from below takes place 11, and 11 stands where that one stood.
        result.isChange = true;
        ArenaPlayerData risen = At(fallenPlace);
        risen.ranking = 11;
        ArenaPlayerData fallen = At(11);
        fallen.ranking = fallenPlace;
        result.changePlayerDatas = {risen, fallen};
        return result;
    }
    if (plyGuid == GuidAt(10)) {
        result.isChange = true;
        result.changePlayerDatas = {At(10)};
        return result;
    }
    const StartBattleByPosResult fight = Fight(plyGuid, plyGuid == GuidAt(7));
    result.error = fight.error;
    result.fightData = fight.fightData;
    result.challengeLimitSecond = fight.challengeLimitSecond;
    result.recordData = fight.recordData;
    return result;
}

StartBattleByPosResult ArenaAnswers::Fight(Guid plyGuid, bool loses) {
    StartBattleByPosResult result;
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    result.fightData = battles ? battles->Record(loses ? "arena-loss" : "arena-win") : nullptr;
    if (const Ref<MoneyAnswers> money = server.Get<MoneyAnswers>())
        money->Spend(money::MoneyEnum::TypeEnum::ArenaChallengeCount, 1);
    int defender = 0;
    for (int place = 1; place <= ranking.Count(); ++place)
        if (ranking[place - 1].info->guid == plyGuid)
            defender = place;
    const auto summary = New<DBBattleRecordSimpleData>();
    summary->guid = Guid::NewGuid();
    summary->Attacker = At(OwnPlace);
    summary->Defenser = defender > 0 ? At(defender) : ArenaPlayerData{};
    summary->isChallengeSuccess = !loses;
    summary->rankingOffset = !loses && defender > 0 && defender < OwnPlace ? defender - OwnPlace : 0;
    summary->time = Now();
    if (!loses && defender > 0 && defender < OwnPlace) {
        summary->Attacker.ranking = defender;
        summary->Defenser.ranking = OwnPlace;
    }
    if (loses) {
        challengeLimitSecond = Now() + LossPenaltySeconds;
        result.challengeLimitSecond = challengeLimitSecond;
    }
    result.recordData = summary;
    return result;
}

Ref<RequestRankingListResult> ArenaAnswers::RankingSince(uint64_t version) {
    const auto result = New<RequestRankingListResult>();
    if (version == 0) {
        result->version = 1;
        result->players = ranking;
        return result;
    }
    result->change = true;
    result->version = 2;
    if (version != 1)
        return result;
    const auto rank = New<AsyncArenaChangeValue>();
    rank->plyGuid = Named("A");
    rank->type = eArenaValue::Ranking;
    rank->changeV = AsyncValueInt::make(5);
    const auto unknown = New<AsyncArenaChangeValue>();
    unknown->plyGuid = PlaceGuid(Places + 50);
    unknown->type = eArenaValue::BattleValue;
    unknown->changeV = AsyncValueInt64::make(1);
    const auto added = New<AsyncArenaAddPlayer>();
    added->player = Player(Places, "B", false);
    added->player.info = newcomer;
    const auto likes = New<AsyncArenaChangeValue>();
    likes->plyGuid = Named("C");
    likes->type = eArenaValue::LikeCount;
    likes->changeV = AsyncValueInt::make(4);
    result->changes = {rank, unknown, added, likes};
    return result;
}

List<Ref<hero::HeroBattleDataExt>> ArenaAnswers::Team(int firstCard) const {
    List<Ref<hero::HeroBattleDataExt>> heroes;
    for (int slot = 0; slot < 3; ++slot) {
        const auto hero = New<hero::HeroBattleDataExt>();
        hero->dbHero = New<hero::DBHero>();
        hero->dbHero->guid = Guid::NewGuid();
        hero->dbHero->cardId = firstCard + slot;
        hero->dbHero->level = 30;
        hero->dbHero->starLevel = 2;
        hero->dbHero->quality = 3;
        hero->battleValue = 8000 + 500 * slot;
        heroes.Add(hero);
    }
    return heroes;
}

Ref<DBBattleRecordSimpleData> ArenaAnswers::Summary(Guid guid, int otherPlace, bool attacked, bool won, int offset,
                                                    int agoSeconds) const {
    const auto summary = New<DBBattleRecordSimpleData>();
    summary->guid = guid;
    const ArenaPlayerData me = ranking[OwnPlace - 1];
    const ArenaPlayerData other = ranking[otherPlace - 1];
    summary->Attacker = attacked ? me : other;
    summary->Defenser = attacked ? other : me;
    summary->isChallengeSuccess = won;
    summary->rankingOffset = offset;
    summary->time = Now() - agoSeconds;
    return summary;
}

Ref<ClientBattleRecordSimpleData> ArenaAnswers::Records() const {
    const auto records = New<ClientBattleRecordSimpleData>();
    records->simpleDatas = summaries;
    records->simpleDataStateDic = replays;
    return records;
}

} // namespace game::standin
