/*
 * Applies dungeon room notifications to the local room sets and tells listeners about them. A
 * typical handler checks that the set it needs exists, changes it and only then raises its event,
 * so listeners find the new state in place. LoginInitData and AddChallengeRoom create the sets
 * through EnsureSets; the other handlers that need a set give up without it, some with a log line
 * and some silently. Handlers that hit the room in EditRoomID may also take the player out of it
 * through C_ExitRoom.
 */
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/Values.h"
#include "records/drop/DropNetData.h"
#include "records/reward/RewardSet.h"
#include "social/guide/api/GuideManager.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::dungeon {
namespace {

constexpr int KickedOutTip = 305;
constexpr int LeftOfflineTip = 317;
constexpr int KickedByOwnerTip = 345;
constexpr int DestroyedTip = 348;
constexpr int ClosedOfflineTip = 349;
constexpr int OwnerClosedOfflineTip = 350;
// ExitRoom restarts the guide from this step when the player drops out of the edited room as
// OffLine while the guide is still being done.
constexpr int OfflineGuideStep = 6;

} // namespace

// Replaces the whole list and doesn't merge. These simple records are kept apart from the full
// rooms in challengeRoomsSet, which this call leaves alone.
void DiXiaChengLogic::SetAllChallengeRooms(List<Ref<ChallengeRoomSimpleData>> rooms) {
    SimpleRooms = std::move(rooms);
}

void DiXiaChengLogic::AddChallengeRoom(Ref<ChallengeRoomSimpleData> room) {
    EnsureSets();
    if (!room)
        return;
    // The simple record is expanded into a full challenge room in the Enter state. The room then
    // leaves the watch set, and both changes are done before ApplyEvent is raised.
    challengeRoomsSet->AddChallengeRoom(MakeChallengeRoom(*room, eState::Enter));
    watchRoomsSet->RemoveRoomByID(room->netGuid.guid);
    ApplyEvent.Raise();
}

void DiXiaChengLogic::StartOnhook(Guid roomGuid, Ref<WaveInfo> waveInfo) {
    if (!challengeRoomsSet) {
        LogError("DiXiaChengLogic-StartOnhook-challengeRoomSet is null");
        return;
    }
    // The room has to be known already; a notification for any other is logged and dropped.
    // waveInfo may be null, in which case the log shows wave -1.
    if (!challengeRoomsSet->IsContainsRoom(roomGuid)) {
        LogError("challengeRoom not find the onhOokRoom;roomGuid:{0};waveIndex:{1}", roomGuid,
                 waveInfo ? waveInfo->wave_index : -1);
        return;
    }
    challengeRoomsSet->StartOnHook(roomGuid, waveInfo);
    StartOnHookEvent.Raise(roomGuid);
}

void DiXiaChengLogic::FinishOnhook(Guid roomGuid, int waveIndex) {
    if (!challengeRoomsSet) {
        LogError("DiXiaChengLogic-(S-C)FinishOnhook-challengeRoomsSet is null");
        return;
    }
    const Ref<WaveInfo> info = challengeRoomsSet->GetRoomWaveInfoByID(roomGuid);
    if (!info) {
        LogError("waveInfo is null at room:{0}", roomGuid);
        return;
    }
    // Only the wave the room is on can be finished. If the room is on wave 2 and a finish for wave
    // 1 arrives, it is logged and dropped, so the room's progress stays as it is.
    if (info->wave_index != waveIndex) {
        LogError("wave_index 不匹配; info.wave_index:{0};waveIndex:{1}", info->wave_index, waveIndex);
        return;
    }
    challengeRoomsSet->FinishOnHook(roomGuid, waveIndex);
}

void DiXiaChengLogic::RemoveChallengeRoom(Guid roomGuid) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-SC-RemoveChallengeRoom-allRoomsSet is null");
        return;
    }
    // Both sets are checked before either is changed, so a missing one can't leave the room
    // removed from just the other.
    if (!challengeRoomsSet) {
        LogError("DiXiaChengLogic-SC-RemoveChallengeRoom-challengeRoomsSet is null");
        return;
    }
    challengeRoomsSet->RemoveChallengeRoomByID(roomGuid, false);
    allRoomsSet->RemoveRoomByID(roomGuid);
}

void DiXiaChengLogic::Apply(Guid roomGuid, Guid plyGuid, int second) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-Apply-allRoomsSet is null");
        return;
    }
    // The second value goes to the set only. The event carries the two guids, and Confirm raises
    // the same event, so a listener has to read the room to see which of the two happened.
    allRoomsSet->Apply(roomGuid, plyGuid, second);
    ConfirmOrApplyEvent.Raise(roomGuid, plyGuid);
}

void DiXiaChengLogic::EnterRoom(Guid guid, Ref<PlayerRoomData> plyData) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-EnterRoom-allRoomsSet is null");
        return;
    }
    if (!plyData)
        return;
    // The parameter guid is the room's and hides the member function guid() in this body, while
    // plyData->guid() is the player's.
    allRoomsSet->EnterRoom(guid, plyData);
    SomeOneEnterRoom.Raise(guid, plyData->guid(), plyData->PosInRoom);
}

void DiXiaChengLogic::ExitRoom(Guid roomGuid, Guid plyGuid, ExitRoomType exitRoomType) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-ExitRoom-allRoomsSet is null");
        return;
    }
    // Looked up before anyone is removed, because the event at the end needs the player's
    // PosInRoom and the set may no longer have it by then. An unknown player raises no event.
    const Ref<PlayerRoomData> player = allRoomsSet->GetPlayer(roomGuid, plyGuid);
    // Another player leaving, or the local player leaving a room other than the edited one, only
    // updates the set. The branches below are for the local player losing the edited room, where
    // C_ExitRoom takes over.
    if (roomGuid != EditRoomID || plyGuid != guid()) {
        allRoomsSet->ExitRoom(roomGuid, plyGuid);
    } else if (exitRoomType == ExitRoomType::KickOutByOwner) {
        ShowTip(KickedByOwnerTip);
        C_ExitRoom(EditRoomID, false);
    } else if (exitRoomType == ExitRoomType::OffLine) {
        ShowTip(LeftOfflineTip);
        C_ExitRoom(EditRoomID, false);
        const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
        if (guides && guides->GetGuideStatus(Values::Get().GuideID) == guide::GuideEnum::Status::Doing)
            guides->StartGuide(Values::Get().GuideID, OfflineGuideStep);
    } else {
        // Of the remaining reasons only KickOut gets a tip; the others leave the room without one.
        if (exitRoomType == ExitRoomType::KickOut)
            ShowTip(KickedOutTip);
        C_ExitRoom(EditRoomID, false);
    }
    if (player)
        SomeOneExitRoom.Raise(roomGuid, player->PosInRoom, plyGuid);
}

void DiXiaChengLogic::AddCard(Guid roomGuid, ObjectNetGuid plyGuid, Ref<hero::HeroBattleDataExt> hero, int pos) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-AddCard-allRoomsSet is null");
        return;
    }
    allRoomsSet->AddHero(roomGuid, plyGuid, hero, pos);
    // The set takes the full ObjectNetGuid, while listeners get just its guid part.
    AddCardEvent.Raise(roomGuid, plyGuid.guid, hero, pos);
}

void DiXiaChengLogic::ChangeCardPos(Guid roomGuid, int from_pos, int to_pos) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-ChangeCardPos-allRoomsSet is null");
        return;
    }
    allRoomsSet->ChangeHeroPos(roomGuid, from_pos, to_pos);
    ChangeCardPosEvent.Raise(roomGuid, from_pos, to_pos);
}

void DiXiaChengLogic::RemoveCard(Guid roomGuid, int pos) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-RemoveCard-allRoomsSet is null");
        return;
    }
    allRoomsSet->RemoveHero(roomGuid, pos);
    RemoveCardEvent.Raise(roomGuid, pos);
}

// Achievement data is replaced, not merged. Without any from the login an empty set is created, so
// that C_StartChallengeBoss can still record achievements.
void DiXiaChengLogic::LoginInitData(Ref<dungeon::LoginInitData> initData) {
    EnsureSets();
    achievementData = initData ? initData->achievementData : nullptr;
    if (!achievementData)
        achievementData = New<AchievementData>();
}

void DiXiaChengLogic::Confirm(Guid roomGuid, Guid plyGuid) {
    if (!allRoomsSet)
        return;
    allRoomsSet->Confirm(roomGuid, plyGuid);
    ConfirmOrApplyEvent.Raise(roomGuid, plyGuid);
}

void DiXiaChengLogic::SetCenterServer(int server) {
    centerServer = server;
}

void DiXiaChengLogic::NotifyDestroyRoom(Guid roomGuid, ExitRoomType exitRoomType) {
    LogTemp("Notify destroy room roomGuid:{0}, editGuid:{1}", roomGuid, EditRoomID);
    const Ref<RoomData> room = allRoomsSet ? allRoomsSet->GetRoomByID(roomGuid) : nullptr;
    if (!room) {
        LogTemp("Notify destroy room but room is mill roomGuid:{0}", roomGuid);
        return;
    }
    // Worked out before the room is removed. A Destroy is announced only to players who don't own
    // the room, while OffLine gives the owner and the others different tips.
    const bool owner = room->owner == guid();
    if (exitRoomType == ExitRoomType::Destroy && !owner)
        ShowTip(DestroyedTip);
    else if (exitRoomType == ExitRoomType::OffLine)
        ShowTip(owner ? OwnerClosedOfflineTip : ClosedOfflineTip);
    allRoomsSet->RemoveRoomByID(roomGuid);
    // The room is already out of allRoomsSet here. C_ExitRoom follows only if it is the one being
    // edited; losing any other room just shortens the list.
    if (roomGuid == EditRoomID)
        C_ExitRoom(EditRoomID, false);
}

void DiXiaChengLogic::CancelConfirm(Guid roomGuid, Guid plyGuid) {
    if (!allRoomsSet)
        return;
    allRoomsSet->CancelConfirm(roomGuid, plyGuid);
    CancelConfirmEvent.Raise(roomGuid, plyGuid);
}

void DiXiaChengLogic::UpdateBattleHero(Guid roomGuid, int pos, Ref<hero::HeroBattleDataExt> hero) {
    if (!allRoomsSet) {
        LogError("DiXiaChengLogic-UpdateBattleHero-allRoomsSet is null");
        return;
    }
    allRoomsSet->UpdateHero(roomGuid, pos, hero);
    onUpdateBattleHeroEvent.Raise(roomGuid, pos, hero);
}

// Handles each entry on its own: a null entry, an unknown room or missing rewards skips that entry
// and goes on with the next. A skipped room is not made ready for its boss.
void DiXiaChengLogic::NotifyFatchOfflineRewardByReport(List<Ref<FatchReportOffLineRewardData>> datas) {
    if (!challengeRoomsSet)
        return;
    for (const Ref<FatchReportOffLineRewardData>& data : datas) {
        if (!data)
            continue;
        const Ref<ChallengeRoomData> room = challengeRoomsSet->GetChallengeRoomByID(data->roomGuid);
        if (!room) {
            LogError("房间不存在；room：{0}", data->roomGuid);
            continue;
        }
        if (!data->rewards)
            continue;
        const Ref<RewardSet> rewards = New<RewardSet>();
        for (const Ref<drop::DropNetItem>& item : data->rewards->items)
            if (item)
                rewards->Add(
                    Reward{eRewardType::BackPack, static_cast<int>(item->itemType), item->templateID, item->count});
        // Coins have no template id, so their type fills both the second and the third field of
        // the Reward.
        for (const Ref<drop::DropNetMoney>& coin : data->rewards->moneys)
            if (coin)
                rewards->Add(Reward{eRewardType::Money, static_cast<int>(coin->type), static_cast<int>(coin->type),
                                    coin->count});
        // The privilege bonus is worked out from the plain rewards and stored in a group of its
        // own, so the Default group holds only what was earned without it.
        if (const auto bonus =
                GetPlayerLogic<privilege::IPrivilegePublicLogic>()->GetAdditionRewards(room->privilegeID, rewards);
            bonus && bonus->IsHaveAddtion)
            room->rewardGroupSet->AddRewardSet(eRewardGroupType::Privilege, bonus->AdditionRewards);
        room->rewardGroupSet->AddRewardSet(eRewardGroupType::Default, rewards);
        challengeRoomsSet->ReadyChallengeBoss(data->roomGuid);
        FetchOffLineRewardEvent.Raise(data->roomGuid);
    }
}

// Merges by position. With players at 0 and 1 and a dictionary for 1 and 2, the player at 1 gets
// new info but keeps the state, 2 is added in the Apply state, and 0 stays untouched, since nobody
// is removed here.
void DiXiaChengLogic::NotifyUpdateChallengeRoomPlayer(Guid roomID, Dict<int, Ref<PlayerInfo>> playerDic,
                                                      int startTime) {
    const Ref<ChallengeRoomData> room = challengeRoomsSet ? challengeRoomsSet->GetChallengeRoomByID(roomID) : nullptr;
    if (!room || !room->room) {
        LogError("NotifyUpdateChallengeRoomPlayer challenge room is null, guid:{0}", roomID);
        return;
    }
    room->room->startTime = startTime;
    for (const auto& [pos, info] : playerDic) {
        const Ref<PlayerRoomData> seated =
            room->room->players.Find([&](const Ref<PlayerRoomData>& p) { return p && p->PosInRoom == pos; });
        if (seated) {
            seated->plyInfo = info;
            continue;
        }
        const Ref<PlayerRoomData> player = New<PlayerRoomData>();
        player->plyInfo = info;
        player->PosInRoom = pos;
        player->state = eState::Apply;
        room->room->players.Add(player);
    }
    onChallengeRoomPlayerChange.Raise(roomID);
}

// Only stores the time in a room that is already known; no event is raised, so listeners aren't
// told of the change.
void DiXiaChengLogic::SetFirstTime(Guid roomID, int time) {
    const Ref<ChallengeRoomData> room = challengeRoomsSet ? challengeRoomsSet->GetChallengeRoomByID(roomID) : nullptr;
    if (!room) {
        LogError("SetFirstTime challenge room is null, guid:{0}", roomID);
        return;
    }
    room->firstWaveTime = time;
}

} // namespace game::dungeon
