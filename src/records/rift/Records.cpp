/*
 * Gives the rift records their wire layout and registers them with the shared serializer. A
 * Describe function pairs members with field numbers, and for a record with a polymorphic base it
 * also names that base and the number that marks the record under it. RegisterRiftRecords then
 * adds the records, a few value types and three list types under model ids. Field numbers, subtype
 * numbers and model ids are three separate number spaces. Writer and reader must agree on them,
 * and so must data that is already saved, so an existing number has to keep its meaning.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/PublicSerializer.h"
#include "records/hero/DBHero.h"
#include "records/rift/Challenge.h"
#include "records/rift/Enums.h"
#include "records/rift/Rewards.h"
#include "records/rift/Rooms.h"
#include "records/rift/ShiKongLieXiData.h"

namespace game::rift {

void DropRewardTime::Describe(Class<DropRewardTime>& c) {
    c.Field<&DropRewardTime::rewardTime>(1);
    c.Field<&DropRewardTime::dropTime>(2);
    c.Field<&DropRewardTime::dropTime2>(3);
}

// The numbers are 2, 3 and 5, so they cannot be worked out from the member order. A new member
// needs a number of its own and must not shift these.
void DropRewardTimeResult::Describe(Class<DropRewardTimeResult>& c) {
    c.Field<&DropRewardTimeResult::rewardSet>(2);
    c.Field<&DropRewardTimeResult::openUIRewardSet>(3);
    c.Field<&DropRewardTimeResult::openUIAfterRewardSet>(5);
}

// Numbers 4, 6, 7, 13, 16 and 18 have no member here. The record is nested in both ShowRewardData
// and the saved ShiKongLieXiData, so a renumbered field would change a reply and the stored state
// together.
void ShiKongLieXiRewardItem::Describe(Class<ShiKongLieXiRewardItem>& c) {
    c.Field<&ShiKongLieXiRewardItem::fractureID>(1);
    c.Field<&ShiKongLieXiRewardItem::startTime>(2);
    c.Field<&ShiKongLieXiRewardItem::endTime>(3);
    c.Field<&ShiKongLieXiRewardItem::roomGuid>(5);
    c.Field<&ShiKongLieXiRewardItem::totalTime>(8);
    c.Field<&ShiKongLieXiRewardItem::acttkPly>(9);
    c.Field<&ShiKongLieXiRewardItem::attkTime>(10);
    c.Field<&ShiKongLieXiRewardItem::safeTime>(11);
    c.Field<&ShiKongLieXiRewardItem::pos>(12);
    c.Field<&ShiKongLieXiRewardItem::offlineType>(14);
    c.Field<&ShiKongLieXiRewardItem::mapId>(15);
    c.Field<&ShiKongLieXiRewardItem::allRewardSet>(17);
    c.Field<&ShiKongLieXiRewardItem::heroBattleData>(19);
    c.Field<&ShiKongLieXiRewardItem::waitFetchRewardSet>(20);
    c.Field<&ShiKongLieXiRewardItem::lastDropRewardTime>(21);
    c.Field<&ShiKongLieXiRewardItem::remainPrivilegeTime>(22);
}

void ShiKongLieXiCommonState::Describe(Class<ShiKongLieXiCommonState>& c) {
    c.Base<CommonState>();
    // 103 marks this record where a CommonState is expected. It is unrelated to the model id 270
    // that the same class gets in RegisterRiftRecords.
    c.Subtype<CommonState>(103);
    c.Field<&ShiKongLieXiCommonState::roomId>(1);
    c.Field<&ShiKongLieXiCommonState::acttkPly>(2);
}

void ShowRewardData::Describe(Class<ShowRewardData>& c) {
    c.Field<&ShowRewardData::shiKongLieXiReward>(1);
    c.Field<&ShowRewardData::stateReward>(2);
}

void RoomSimpleData::Describe(Class<RoomSimpleData>& c) {
    c.Field<&RoomSimpleData::guid>(1);
    c.Field<&RoomSimpleData::res_id>(2);
    c.Field<&RoomSimpleData::isPVP>(4);
    c.Field<&RoomSimpleData::playerNum>(5);
}

void RoomGroupData::Describe(Class<RoomGroupData>& c) {
    c.Field<&RoomGroupData::guid>(1);
    c.Field<&RoomGroupData::rooms>(2);
}

// The fighting rooms sit one level deeper, inside a RoomGroupData, while the simple rooms are
// listed directly. Both lists hold RoomSimpleData and so share one registered list type.
void AllRoomData::Describe(Class<AllRoomData>& c) {
    c.Field<&AllRoomData::group>(1);
    c.Field<&AllRoomData::lowRooms>(2);
    c.Field<&AllRoomData::state>(3);
}

void AllRoomDataResult::Describe(Class<AllRoomDataResult>& c) {
    c.Field<&AllRoomDataResult::roomData>(1);
    c.Field<&AllRoomDataResult::newRoomId>(2);
    c.Field<&AllRoomDataResult::isFirstEnterShiKongLieXi>(3);
}

// Numbering starts at 3 in this record.
void RoomSlotData::Describe(Class<RoomSlotData>& c) {
    c.Field<&RoomSlotData::playerInfo>(3);
    c.Field<&RoomSlotData::hero>(4);
    c.Field<&RoomSlotData::maxBattleValue>(5);
    c.Field<&RoomSlotData::teamBattleValue>(6);
}

void RoomData::Describe(Class<RoomData>& c) {
    c.Field<&RoomData::simpleData>(1);
    c.Field<&RoomData::roomSlotDatas>(2);
}

void PlayerRoomData::Describe(Class<PlayerRoomData>& c) {
    c.Field<&PlayerRoomData::state>(1);
    c.Field<&PlayerRoomData::pos>(2);
    c.Field<&PlayerRoomData::safeTime>(3);
    c.Field<&PlayerRoomData::endTime>(4);
    c.Field<&PlayerRoomData::roomData>(5);
    c.Field<&PlayerRoomData::isFirstEnterRoom>(6);
}

void SlotBattleHeroData::Describe(Class<SlotBattleHeroData>& c) {
    c.Field<&SlotBattleHeroData::battleHeroDatas>(1);
    c.Field<&SlotBattleHeroData::teamBattle>(2);
}

void SlotHerosDataResult::Describe(Class<SlotHerosDataResult>& c) {
    c.Field<&SlotHerosDataResult::state>(1);
    c.Field<&SlotHerosDataResult::enemys>(2);
}

// The game server's Challenge call names the helper by identity, whereas this record has separate
// fields for the player's line-up and the helper's, so the centre receives hero data with the
// request.
void ChallengeParam::Describe(Class<ChallengeParam>& c) {
    c.Field<&ChallengeParam::mapid>(1);
    c.Field<&ChallengeParam::fractureid>(2);
    c.Field<&ChallengeParam::roomGuid>(3);
    c.Field<&ChallengeParam::slotBattleHeroData>(4);
    c.Field<&ChallengeParam::helpSlotBattleHeroData>(5);
    c.Field<&ChallengeParam::pos>(6);
    c.Field<&ChallengeParam::enemyGuid>(7);
    c.Field<&ChallengeParam::maxEndTime>(8);
    c.Field<&ChallengeParam::hasPlayer>(9);
}

// The numbering goes from 3 to 5, so placeFightData is 6 although it is the fifth member listed.
void ChallengeResult::Describe(Class<ChallengeResult>& c) {
    c.Field<&ChallengeResult::state>(1);
    c.Field<&ChallengeResult::safeTime>(2);
    c.Field<&ChallengeResult::endTime>(3);
    c.Field<&ChallengeResult::roomSlotData>(5);
    c.Field<&ChallengeResult::placeFightData>(6);
    c.Field<&ChallengeResult::dropData>(7);
    c.Field<&ChallengeResult::shiKongLieXiReward>(8);
    c.Field<&ChallengeResult::isFirstChallenge>(9);
}

void ChallengeMonsterResult::Describe(Class<ChallengeMonsterResult>& c) {
    c.Field<&ChallengeMonsterResult::state>(1);
}

void UseTimeCardResult::Describe(Class<UseTimeCardResult>& c) {
    c.Field<&UseTimeCardResult::state>(1);
    c.Field<&UseTimeCardResult::safeTime>(2);
}

void ShiKongLieXiPlayerInfoState::Describe(Class<ShiKongLieXiPlayerInfoState>& c) {
    c.Field<&ShiKongLieXiPlayerInfoState::playerInfoState>(1);
    c.Field<&ShiKongLieXiPlayerInfoState::helpNum>(2);
}

// With no field listed, ply and inviteTime are left out of the encoding. An entry read back from
// HelpData::invitePlyList therefore has a default ply and an inviteTime of 0, and cannot tell who
// was asked or when.
void InviteData::Describe(Class<InviteData>&) {}

void HelpData::Describe(Class<HelpData>& c) {
    c.Field<&HelpData::helpMePly>(3);
    c.Field<&HelpData::helpCount>(4);
    c.Field<&HelpData::invitePlyList>(5);
}

// Numbers 1, 4, 8, 10 and 13 have no member here. This is the saved state, so a changed number
// would make older saves load wrongly.
void ShiKongLieXiData::Describe(Class<ShiKongLieXiData>& c) {
    c.Base<PlayerLogicDataBase>();
    // 207 picks this class among the kinds of PlayerLogicDataBase; the model id 124 is a different
    // number for the same class.
    c.Subtype<PlayerLogicDataBase>(207);
    c.Field<&ShiKongLieXiData::ShiKongLieXiCenterServer_ID>(2);
    c.Field<&ShiKongLieXiData::lastUpdateServerTime>(3);
    c.Field<&ShiKongLieXiData::helpData>(5);
    c.Field<&ShiKongLieXiData::alreadyUseTime>(6);
    c.Field<&ShiKongLieXiData::rewardItem>(7);
    // The three first-time flags start as true in a new record, while the matching flags in the
    // two room replies start as false.
    c.Field<&ShiKongLieXiData::IsFirstEnterShiKongLieXi>(9);
    c.Field<&ShiKongLieXiData::IsFirstEnterRoom>(11);
    c.Field<&ShiKongLieXiData::IsFirstChallenge>(12);
    c.Field<&ShiKongLieXiData::toDayPrivilegeTime>(14);
    c.Field<&ShiKongLieXiData::privilegeStartTime>(15);
    c.Field<&ShiKongLieXiData::clearDataTime>(16);
}

} // namespace game::rift

// Ids are written out by hand instead of being counted from the order of the calls, so lines may
// move but an id must stay with its type and be used once. The run from 554 to 573 is full, and a
// further record needs an id from elsewhere.
void game::RegisterRiftRecords(PublicSerializer& model) {
    using namespace rift;

    model.Add<ShiKongLieXiData>(124);
    model.Add<ShiKongLieXiCommonState>(270);
    model.Add<ChallengeResult>(554);
    model.Add<UseTimeCardResult>(555);
    model.Add<ShiKongLieXiPlayerInfoState>(556);
    model.Add<ChallengeMonsterResult>(557);
    model.Add<SlotHerosDataResult>(558);
    model.Add<SlotBattleHeroData>(559);
    model.Add<ShowRewardData>(560);
    model.Add<DropRewardTime>(561);
    model.Add<DropRewardTimeResult>(562);
    model.Add<InviteData>(563);
    model.Add<HelpData>(564);
    model.Add<ShiKongLieXiRewardItem>(565);
    model.Add<RoomSimpleData>(566);
    model.Add<RoomGroupData>(567);
    model.Add<AllRoomData>(568);
    model.Add<AllRoomDataResult>(569);
    model.Add<PlayerRoomData>(570);
    model.Add<RoomSlotData>(571);
    model.Add<RoomData>(572);
    model.Add<ChallengeParam>(573);

    // These value types share the id space of the records. 923 and 925 alternate with the list ids
    // 924 and 926 below.
    model.Add<InvitedPlayerState>(715);
    model.Add<eShiKongLieXiResult>(923);
    model.Add<EOfflineType>(925);

    // A list counts as a type of its own with its own id, apart from its element: InviteData is
    // 563 and the list of it is 924.
    model.Add<List<Ref<InviteData>>>(924);
    model.Add<List<Ref<RoomSimpleData>>>(926);
    model.Add<List<Ref<RoomSlotData>>>(927);
}
