/*
 * Gives the arena records their serialized shape. The Describe functions tie members to field
 * numbers, and derived records also name their base and the subtype number they hold under it.
 * RegisterArenaRecords then enters the types, one enum and some list types in the serializer under
 * a second set of numbers, independent of the first. Both sets belong to the data format, so a
 * number stays with its member or type, and a new member takes one that its record does not use
 * yet.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/arena/ArenaPlayerData.h"
#include "records/arena/BattleRecords.h"
#include "records/arena/Conditions.h"
#include "records/arena/DBArenaData.h"
#include "records/arena/Enums.h"
#include "records/arena/Ranking.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/PublicSerializer.h"
#include "records/hero/DBHero.h"

namespace game::arena {

// One shape serves full ranking lists, a joining player in AsyncArenaAddPlayer and the single
// reply of GetArenaPlayerData, so a number changed here alters all of them.
void ArenaPlayerData::Describe(Class<ArenaPlayerData>& c) {
    c.Field<&ArenaPlayerData::info>(1);
    c.Field<&ArenaPlayerData::ranking>(2);
    c.Field<&ArenaPlayerData::battleValue>(3);
    c.Field<&ArenaPlayerData::isAI>(4);
    c.Field<&ArenaPlayerData::talkContent>(5);
    c.Field<&ArenaPlayerData::likeCount_today>(6);
    c.Field<&ArenaPlayerData::historicHighRanking>(7);
    c.Field<&ArenaPlayerData::likeCount_Sum>(8);
}

void DBArenaData::Describe(Class<DBArenaData>& c) {
    c.Base<PlayerLogicDataBase>();
    // 224 tells this class apart from other subtypes of PlayerLogicDataBase. DBItemDatas holds 226
    // under the same base, so the two must stay different.
    c.Subtype<PlayerLogicDataBase>(224);
    // Own fields start at 8 here, while DBItemDatas starts at 1 under the same base.
    c.Field<&DBArenaData::DefenseTeamID>(8);
    c.Field<&DBArenaData::DianZanDic>(9);
    c.Field<&DBArenaData::leftDianZanCount>(10);
    c.Field<&DBArenaData::IsBubbleOver>(11);
    c.Field<&DBArenaData::challengeLimitSecond>(12);
}

void ArenaExtraData::Describe(Class<ArenaExtraData>& c) {
    c.Field<&ArenaExtraData::talkContent>(1);
    c.Field<&ArenaExtraData::likeCountSum>(2);
}

void DianZanResult::Describe(Class<DianZanResult>& c) {
    c.Field<&DianZanResult::isSuccess>(1);
}

void HeroSlot::Describe(Class<HeroSlot>& c) {
    // DBArenaData.h only forward-declares DBHero, so DBHero.h is included above to complete the
    // type where this field is described.
    c.Field<&HeroSlot::hero>(1);
}

// There is nothing to describe: the class is the common type that lets one list mix the three
// kinds of change, told apart by subtype numbers 100, 101 and 102.
void AsyncArenaChangeBaseValue::Describe(Class<AsyncArenaChangeBaseValue>&) {}

void AsyncRankingPlayerSimpleValue::Describe(Class<AsyncRankingPlayerSimpleValue>& c) {
    c.Base<AsyncArenaChangeBaseValue>();
    c.Subtype<AsyncArenaChangeBaseValue>(100);
    c.Field<&AsyncRankingPlayerSimpleValue::plyGuid>(1);
    c.Field<&AsyncRankingPlayerSimpleValue::stateType>(2);
    c.Field<&AsyncRankingPlayerSimpleValue::changeV>(3);
}

void AsyncArenaAddPlayer::Describe(Class<AsyncArenaAddPlayer>& c) {
    c.Base<AsyncArenaChangeBaseValue>();
    c.Subtype<AsyncArenaChangeBaseValue>(101);
    c.Field<&AsyncArenaAddPlayer::player>(1);
}

// The value goes through AsyncValueBase, so one record serves all four eArenaValue members. A
// reader has to look at `type` before it interprets `changeV`.
void AsyncArenaChangeValue::Describe(Class<AsyncArenaChangeValue>& c) {
    c.Base<AsyncArenaChangeBaseValue>();
    c.Subtype<AsyncArenaChangeBaseValue>(102);
    c.Field<&AsyncArenaChangeValue::plyGuid>(1);
    c.Field<&AsyncArenaChangeValue::type>(2);
    c.Field<&AsyncArenaChangeValue::changeV>(3);
}

void RequestRankingListResult::Describe(Class<RequestRankingListResult>& c) {
    c.Field<&RequestRankingListResult::version>(1);
    // Read this flag first. When it is true, an empty `players` does not mean an empty ranking,
    // because the answer is in `changes`.
    c.Field<&RequestRankingListResult::change>(2);
    c.Field<&RequestRankingListResult::players>(3);
    c.Field<&RequestRankingListResult::changes>(4);
}

// The summary has no field for the fight data or the replay buffer. ViewBattle delivers the
// buffer, in a DBBattleRecordVideoData.
void DBBattleRecordSimpleData::Describe(Class<DBBattleRecordSimpleData>& c) {
    c.Field<&DBBattleRecordSimpleData::guid>(1);
    c.Field<&DBBattleRecordSimpleData::Attacker>(2);
    c.Field<&DBBattleRecordSimpleData::Defenser>(3);
    c.Field<&DBBattleRecordSimpleData::isChallengeSuccess>(4);
    c.Field<&DBBattleRecordSimpleData::rankingOffset>(5);
    c.Field<&DBBattleRecordSimpleData::time>(6);
}

void ClientBattleRecordSimpleData::Describe(Class<ClientBattleRecordSimpleData>& c) {
    c.Field<&ClientBattleRecordSimpleData::simpleDatas>(1);
    c.Field<&ClientBattleRecordSimpleData::simpleDataStateDic>(2);
}

void DBRecordData::Describe(Class<DBRecordData>& c) {
    c.Field<&DBRecordData::guid>(1);
    c.Field<&DBRecordData::recordData>(2);
}

void DBBattleRecordPlayer::Describe(Class<DBBattleRecordPlayer>& c) {
    c.Field<&DBBattleRecordPlayer::guid>(1);
    c.Field<&DBBattleRecordPlayer::battleHeros>(2);
}

void DBBattleRecordData::Describe(Class<DBBattleRecordData>& c) {
    c.Field<&DBBattleRecordData::guid>(1);
    c.Field<&DBBattleRecordData::attacker>(2);
    c.Field<&DBBattleRecordData::defenser>(3);
    c.Field<&DBBattleRecordData::fightData>(4);
}

void DBBattleRecordVideoData::Describe(Class<DBBattleRecordVideoData>& c) {
    c.Field<&DBBattleRecordVideoData::guid>(1);
    c.Field<&DBBattleRecordVideoData::buffer>(2);
    c.Field<&DBBattleRecordVideoData::attakerGuid>(3);
    c.Field<&DBBattleRecordVideoData::defenserGuid>(4);
}

void StartBattleResult::Describe(Class<StartBattleResult>& c) {
    c.Field<&StartBattleResult::isChange>(1);
    c.Field<&StartBattleResult::changePlayerDatas>(2);
    c.Field<&StartBattleResult::error>(3);
    c.Field<&StartBattleResult::fightData>(4);
    c.Field<&StartBattleResult::challengeLimitSecond>(5);
    c.Field<&StartBattleResult::recordData>(6);
}

void StartBattleByPosResult::Describe(Class<StartBattleByPosResult>& c) {
    c.Field<&StartBattleByPosResult::error>(1);
    c.Field<&StartBattleByPosResult::fightData>(2);
    // Number 3 is skipped, so `challengeLimitSecond` is 4 here but 5 in StartBattleResult. Closing
    // the gap would change the format.
    c.Field<&StartBattleByPosResult::challengeLimitSecond>(4);
    c.Field<&StartBattleByPosResult::recordData>(5);
}

void ArenaRankingActionData::Describe(Class<ArenaRankingActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    // AsyncArenaAddPlayer also has subtype number 101, without a clash, since subtype numbers
    // count per base.
    c.Subtype<statistics::ConditionActionData>(101);
}

} // namespace game::arena

void game::RegisterArenaRecords(PublicSerializer& model) {
    using namespace arena;

    // These are type numbers, not the subtype numbers above: this class is type 0 here and subtype
    // 100 of its base. No type number occurs twice here or in RegisterBackpackRecords.
    model.Add<AsyncRankingPlayerSimpleValue>(0);
    model.Add<AsyncArenaAddPlayer>(1);
    model.Add<AsyncArenaChangeValue>(2);
    model.Add<DBArenaData>(118);
    model.Add<ArenaRankingActionData>(179);
    model.Add<AsyncArenaChangeBaseValue>(305);
    model.Add<RequestRankingListResult>(306);
    model.Add<DianZanResult>(307);
    model.Add<HeroSlot>(308);
    model.Add<ArenaExtraData>(309);
    model.Add<DBBattleRecordPlayer>(310);
    model.Add<ClientBattleRecordSimpleData>(311);
    model.Add<DBRecordData>(312);
    model.Add<DBBattleRecordSimpleData>(313);
    model.Add<DBBattleRecordData>(314);
    model.Add<DBBattleRecordVideoData>(315);
    model.Add<ArenaPlayerData>(643);
    model.Add<StartBattleResult>(645);
    model.Add<StartBattleByPosResult>(646);

    model.Add<eArenaValue>(747);

    // The list has a number of its own, apart from 643 for its element type. It is both the type
    // of RequestRankingListResult::players and the reply of RefreshChallengePlayers.
    model.Add<List<ArenaPlayerData>>(644);
    model.Add<List<Ref<AsyncArenaChangeBaseValue>>>(748);
    model.Add<List<Ref<DBBattleRecordSimpleData>>>(753);
}
