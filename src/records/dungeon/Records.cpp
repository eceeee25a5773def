/*
 * Tells the serializer how the dungeon's records are laid out, and holds the few methods that work
 * on their contents. Each Describe pairs the members of one type with field numbers;
 * RegisterDungeonRecords then adds the types themselves, with enums and lists, under separate ids.
 * Both kinds of number are set by hand, so a new member needs one that is free in its type, and a
 * new type one that is free in the serializer. The methods in between count applicants, copy
 * rooms, track fetched rewards and swap team rows, and they treat a missing entry as nothing to
 * do.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/PublicSerializer.h"
#include "records/drop/DropNetData.h"
#include "records/dungeon/ChallengeRoomData.h"
#include "records/dungeon/Enums.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomData.h"
#include "records/dungeon/RoomResults.h"
#include "records/hero/DBHero.h"

#include <utility>

namespace game::dungeon {

// Only stored members are listed. guid() and netID() are worked out from plyInfo on each call and
// give an empty id while plyInfo is null.
void PlayerRoomData::Describe(Class<PlayerRoomData>& c) {
    c.Field<&PlayerRoomData::plyInfo>(1);
    c.Field<&PlayerRoomData::state>(2);
    c.Field<&PlayerRoomData::ReadyTime>(3);
    c.Field<&PlayerRoomData::PosInRoom>(4);
    c.Field<&PlayerRoomData::isRobot>(5);
}

// Slots are held by value in RoomData::heroes, so Slot and its list are added to the serializer as
// types of their own, 840 and 834.
void RoomData::Slot::Describe(Class<Slot>& c) {
    c.Field<&Slot::plyGuid>(1);
    c.Field<&Slot::hero>(2);
}

void RoomData::Describe(Class<RoomData>& c) {
    c.Field<&RoomData::netGuid>(1);
    c.Field<&RoomData::tid>(2);
    c.Field<&RoomData::createTime>(3);
    c.Field<&RoomData::players>(4);
    c.Field<&RoomData::heroes>(5);
    c.Field<&RoomData::owner>(6);
    c.Field<&RoomData::room_id>(7);
    c.Field<&RoomData::startTime>(8);
    c.Field<&RoomData::isGuideMode>(9);
}

// Null entries are skipped, and a player who has merely entered does not count. A list with the
// states Enter, Apply, Confirm and one null gives 2.
int RoomData::applyCount() const {
    int count = 0;
    for (const Ref<PlayerRoomData>& player : players)
        if (player && (player->state == eState::Apply || player->state == eState::Confirm))
            ++count;
    return count;
}

// tid becomes -1, not the 0 of a newly made room. Emptying the owner also makes isCreateRoom()
// false.
void RoomData::Clear() {
    netGuid = ObjectNetGuid::empty();
    tid = -1;
    createTime = 0;
    players.Clear();
    heroes.Clear();
    owner = Guid();
    room_id = 0;
}

void RoomData::CopyValue(const RoomData& room) {
    // Without this check, copying a room onto itself would let Clear wipe the values before they
    // are read.
    if (&room == this)
        return;
    Clear();
    netGuid = room.netGuid;
    tid = room.tid;
    createTime = room.createTime;
    players = room.players;
    heroes = room.heroes;
    owner = room.owner;
    room_id = room.room_id;
    // Clear does not reset this flag, so without this line the room would keep its old value.
    isGuideMode = room.isGuideMode;
}

// Presence alone decides. The stored bool is about the reward, so an entry holding false is still
// complete.
bool AchievementData::IsComplete(int stageID, int bossIndex) const {
    const Dict<int, bool>* bosses = achievementDic.Find(stageID);
    return bosses && bosses->ContainsKey(bossIndex);
}

// False covers two cases: a boss that is not complete and one whose reward is still waiting.
// IsComplete tells them apart.
bool AchievementData::IsFatchReward(int stageID, int bossIndex) const {
    const Dict<int, bool>* bosses = achievementDic.Find(stageID);
    return bosses && bosses->Get(bossIndex, false);
}

// Creates the stage's entry when needed. Completing a boss again after its reward was fetched
// leaves true in place, so IsHaveBossNotFatchReward does not report it anew.
void AchievementData::Complete(int stageID, int bossIndex) {
    achievementDic.GetOrAdd(stageID).TryAdd(bossIndex, false);
}

// Looks up without adding, because a new entry would make IsComplete report the boss as complete.
void AchievementData::FatchReward(int stageID, int bossIndex) {
    if (Dict<int, bool>* bosses = achievementDic.Find(stageID))
        if (bool* fetched = bosses->Find(bossIndex))
            *fetched = true;
}

// Bosses without an entry are not considered. {1: true, 2: false} gives true, {1: true} gives
// false, and so does an unknown stage.
bool AchievementData::IsHaveBossNotFatchReward(int stageID) const {
    if (const Dict<int, bool>* bosses = achievementDic.Find(stageID))
        for (const auto& [boss, fetched] : *bosses)
            if (!fetched)
                return true;
    return false;
}

void RefreshRoomData::Describe(Class<RefreshRoomData>& c) {
    c.Field<&RefreshRoomData::state>(1);
    c.Field<&RefreshRoomData::rooms>(2);
}

void AddHeroData::Describe(Class<AddHeroData>& c) {
    c.Field<&AddHeroData::isScuss>(1);
    c.Field<&AddHeroData::battleHero>(2);
}

void RoomInviteData::Describe(Class<RoomInviteData>& c) {
    c.Field<&RoomInviteData::state>(1);
}

void ApplyResult::Describe(Class<ApplyResult>& c) {
    c.Field<&ApplyResult::result>(1);
    c.Field<&ApplyResult::applyState>(2);
}

void EnterWatchRoomData::Describe(Class<EnterWatchRoomData>& c) {
    c.Field<&EnterWatchRoomData::state>(1);
    c.Field<&EnterWatchRoomData::heros>(2);
    c.Field<&EnterWatchRoomData::punishSecond>(3);
    c.Field<&EnterWatchRoomData::EnterRoomCount>(4);
    c.Field<&EnterWatchRoomData::PosInRoom>(5);
}

void EnterRoomServiceData::Describe(Class<EnterRoomServiceData>& c) {
    c.Field<&EnterRoomServiceData::state>(1);
    c.Field<&EnterRoomServiceData::heros>(2);
    c.Field<&EnterRoomServiceData::PosInRoom>(3);
}

void EnterInviteRoomData::Describe(Class<EnterInviteRoomData>& c) {
    c.Field<&EnterInviteRoomData::state>(1);
    c.Field<&EnterInviteRoomData::room>(2);
}

void EnterInviteRoomServiceData::Describe(Class<EnterInviteRoomServiceData>& c) {
    c.Field<&EnterInviteRoomServiceData::state>(1);
    c.Field<&EnterInviteRoomServiceData::room>(2);
}

void EnterOffstageInfo::Describe(Class<EnterOffstageInfo>& c) {
    c.Field<&EnterOffstageInfo::isShowTeamCountTips>(1);
}

// Number 4 is unused and isFinish has 5. Keep the gap, since the number identifies the field.
void WaveInfo::Describe(Class<WaveInfo>& c) {
    c.Field<&WaveInfo::wave_index>(1);
    c.Field<&WaveInfo::state>(2);
    c.Field<&WaveInfo::start_wave_time>(3);
    c.Field<&WaveInfo::isFinish>(5);
}

void ChallengeRoomData::Describe(Class<ChallengeRoomData>& c) {
    c.Field<&ChallengeRoomData::room>(1);
    c.Field<&ChallengeRoomData::wave>(2);
    c.Field<&ChallengeRoomData::isAllVictory>(4);
    c.Field<&ChallengeRoomData::privilegeID>(6);
    c.Field<&ChallengeRoomData::rewardGroupSet>(7);
    c.Field<&ChallengeRoomData::myHeros>(8);
    c.Field<&ChallengeRoomData::firstWaveTime>(9);
}

// Swaps two rows of the team together with the players standing in them. Equal rows change
// nothing.
void ChallengeRoomData::ExchangeTeamRow(int row_1, int row_2) {
    if (!room || room->heroes.Count() == 0)
        return;
    // Rows count from 1, while slots and PosInRoom count from 0, hence the subtraction below.
    if (row_1 < 1 || row_1 > 3 || row_2 < 1 || row_2 > 3)
        return;
    const int a = row_1 - 1;
    const int b = row_2 - 1;
    List<RoomData::Slot>& slots = room->heroes;
    // The slots of a row lie three apart. Rows 1 and 3 give a = 0 and b = 2, which swaps 0 with 2,
    // 3 with 5 and 6 with 8. A pair is skipped if either index is past the end: with five slots
    // only 0 and 2 change places.
    for (int k = 0; k < 3; ++k)
        if (a + 3 * k < slots.Count() && b + 3 * k < slots.Count())
            std::swap(slots[a + 3 * k], slots[b + 3 * k]);
    // Both players are found before either is moved. Otherwise the first, already at b, could be
    // found again as the second and be sent back.
    const Ref<PlayerRoomData> first =
        room->players.Find([&](const Ref<PlayerRoomData>& p) { return p && p->PosInRoom == a; });
    const Ref<PlayerRoomData> second =
        room->players.Find([&](const Ref<PlayerRoomData>& p) { return p && p->PosInRoom == b; });
    if (first)
        first->PosInRoom = b;
    if (second)
        second->PosInRoom = a;
}

// Members shared with ChallengeRoomData are numbered independently here: wave is 4 instead of 2,
// and privilegeID 7 instead of 6.
void ChallengeRoomSimpleData::Describe(Class<ChallengeRoomSimpleData>& c) {
    c.Field<&ChallengeRoomSimpleData::netGuid>(1);
    c.Field<&ChallengeRoomSimpleData::tid>(2);
    c.Field<&ChallengeRoomSimpleData::createTime>(3);
    c.Field<&ChallengeRoomSimpleData::wave>(4);
    c.Field<&ChallengeRoomSimpleData::myHeros>(5);
    c.Field<&ChallengeRoomSimpleData::privilegeID>(7);
    c.Field<&ChallengeRoomSimpleData::players>(8);
    c.Field<&ChallengeRoomSimpleData::roomOwnerGuid>(9);
    c.Field<&ChallengeRoomSimpleData::firstWaveTime>(10);
    c.Field<&ChallengeRoomSimpleData::startTime>(11);
}

void StageOver::Describe(Class<StageOver>& c) {
    c.Field<&StageOver::stage>(1);
    c.Field<&StageOver::isVictory>(2);
}

void BossFightData::Describe(Class<BossFightData>& c) {
    c.Field<&BossFightData::fightState>(1);
    c.Field<&BossFightData::rewards>(2);
    c.Field<&BossFightData::fightData>(3);
    c.Field<&BossFightData::stageOver>(4);
}

void OffLineRewardData::Describe(Class<OffLineRewardData>& c) {
    c.Field<&OffLineRewardData::fetchState>(1);
    c.Field<&OffLineRewardData::rewards>(2);
}

void FatchReportOffLineRewardData::Describe(Class<FatchReportOffLineRewardData>& c) {
    c.Field<&FatchReportOffLineRewardData::roomGuid>(1);
    c.Field<&FatchReportOffLineRewardData::rewards>(2);
}

void AchievementData::Describe(Class<AchievementData>& c) {
    c.Field<&AchievementData::achievementDic>(1);
}

void LoginInitData::Describe(Class<LoginInitData>& c) {
    c.Field<&LoginInitData::myUsedHeros>(2);
    c.Field<&LoginInitData::achievementData>(4);
}

} // namespace game::dungeon

// Records, enums and lists share one range of ids, with gaps and out of order: list 834 lies
// between enums 833 and 835. Check a new id against this whole function and against others that
// fill the same serializer, such as RegisterExploreRecords.
void game::RegisterDungeonRecords(PublicSerializer& model) {
    using namespace dungeon;

    model.Add<AddHeroData>(398);
    model.Add<RefreshRoomData>(399);
    model.Add<RoomInviteData>(400);
    model.Add<EnterRoomServiceData>(401);
    model.Add<EnterInviteRoomServiceData>(402);
    model.Add<EnterWatchRoomData>(403);
    model.Add<EnterInviteRoomData>(404);
    model.Add<OffLineRewardData>(405);
    model.Add<FatchReportOffLineRewardData>(407);
    model.Add<StageOver>(408);
    model.Add<BossFightData>(409);
    model.Add<PlayerRoomData>(410);
    model.Add<RoomData>(411);
    model.Add<LoginInitData>(412);
    model.Add<WaveInfo>(413);
    model.Add<ChallengeRoomData>(414);
    model.Add<ChallengeRoomSimpleData>(415);
    model.Add<AchievementData>(417);
    model.Add<ApplyResult>(420);
    model.Add<EnterOffstageInfo>(421);
    model.Add<RoomData::Slot>(840);

    model.Add<DiXiaChengUpdateRoomHerosState>(664);
    model.Add<ExitRoomType>(666);
    model.Add<RefreshRoomState>(831);
    model.Add<InvitedPlayerState>(832);
    model.Add<EnterWatchRoomAlert>(833);
    model.Add<DiXiaChengBossBattleState>(835);
    model.Add<eState>(836);
    // Unlike the other enums added here, this one is not declared in Enums.h but comes in through
    // another included header.
    model.Add<eChallengeState>(838);

    model.Add<List<Ref<RoomData>>>(661);
    model.Add<List<Ref<ChallengeRoomSimpleData>>>(665);
    model.Add<List<Ref<FatchReportOffLineRewardData>>>(667);
    model.Add<List<RoomData::Slot>>(834);
    model.Add<List<Ref<PlayerRoomData>>>(837);
}
