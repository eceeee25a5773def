/*
 * Declares the dungeon's remote calls between client, game server and room centre as constants
 * that hold a signature, an index and a name. The client's requests go through IDiXiaChengService,
 * the room centre handles rooms through IRoomCenter, and IDiXiaChengClient carries news back to
 * the client. Several requests exist in both of the first two interfaces, with a reply type for
 * each side. An index must be unique within its interface, and a method has to be entered in the
 * Methods list at the end of its struct as well.
 */
#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "records/common/ObjectNetGuid.h"
#include "records/dungeon/ChallengeRoomData.h"
#include "records/dungeon/Enums.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomData.h"
#include "records/dungeon/RoomResults.h"
#include "records/hero/DBHero.h"
#include "records/player/PlayerInfo.h"
#include "records/remote/Method.h"

#include <string>

namespace game::dungeon {

// These calls do not name the calling player, whereas their counterparts in IRoomCenter take that
// player as the first argument, plyGuid. Index 4 is unused; closing the gap would shift the
// indices of the methods after it.
struct IDiXiaChengService {
    // The limit is part of info, which every method of this struct refers to. The other two
    // interfaces set none.
    static constexpr RemoteInterface info{"Game.DiXiaChengs.IDiXiaChengService", "4F52CC2D-B438-4ABC-9D84-C054D860DB95",
                                          remote::LimitedTo(SystemOpenTypeID{19})};

    static constexpr Method<Task<List<Ref<RoomData>>>(int res_id)> WatchRooms{info, 0, "WatchRooms"};
    // The list comes wrapped with a state, so that NoCount can be reported. The room centre's
    // method of the same name returns the bare list.
    static constexpr Method<Task<Ref<RefreshRoomData>>(int res_id)> RefreshWatchRooms{info, 1, "RefreshWatchRooms"};
    static constexpr Method<Task<Ref<RoomData>>(int res_id)> CreateRoom{info, 2, "CreateRoom"};
    static constexpr Method<Task<Ref<BossFightData>>(Guid roomGuid)> StartChallengeBoss{info, 3, "StartChallengeBoss"};
    static constexpr Method<bool(Guid roomGuid, int from_pos, int to_pos)> ChangeHeroPos{info, 5, "ChangeHeroPos"};
    static constexpr Method<Ref<OffLineRewardData>(Guid roomGuid)> FetchOfflineRewards{info, 6, "FetchOfflineRewards"};
    // Returns the full ChallengeRoomData. The client messages SetAllChallengeRooms and
    // AddChallengeRoom carry the smaller ChallengeRoomSimpleData, which has no RoomData in it.
    static constexpr Method<Ref<ChallengeRoomData>(Guid guid)> EnterChallengeRoom{info, 7, "EnterChallengeRoom"};
    /// As a watcher.
    static constexpr Method<Task<Ref<EnterWatchRoomData>>(Guid roomGuid)> EnterRoom{info, 8, "EnterRoom"};
    // Takes the room's net id, as Applay and CancelApply do, while EnterRoom takes a plain Guid.
    // The parameter names do not always show which one is meant, so go by the type.
    static constexpr Method<void(ObjectNetGuid roomNetID)> ExitRoom{info, 9, "ExitRoom"};
    /// Applies to join a room.
    static constexpr Method<Task<Ref<ApplyResult>>(ObjectNetGuid roomNetID)> Applay{info, 10, "Applay"};
    // The reply holds just a state. Allow is also its default, so an untouched RoomInviteData
    // reads as success.
    static constexpr Method<Task<Ref<RoomInviteData>>(Guid roomGuid, ObjectNetGuid friendGuid)> InviteFriend{
        info, 11, "InviteFriend"};
    static constexpr Method<void(Guid roomGuid, ObjectNetGuid ownerGuid)> RefuseFriendInvited{info, 12,
                                                                                              "RefuseFriendInvited"};
    // ChallengeRoomData::ExchangeTeamRow, which makes this swap on a room's data, accepts rows 1
    // to 3 and ignores others.
    static constexpr Method<Task<bool>(Guid roomGuid, int row_1, int row_2)> ExchangeTeamRow{info, 13,
                                                                                             "ExchangeTeamRow"};
    // In spite of its name, roomGuid is an ObjectNetGuid, the same type in which the client
    // message Invited passes the room.
    static constexpr Method<Task<Ref<EnterInviteRoomData>>(ObjectNetGuid roomGuid)> AcceptAndEnterInviteRoom{
        info, 14, "AcceptAndEnterInviteRoom"};
    static constexpr Method<bool()> GMResetChallengeCount{info, 15, "GMResetChallengeCount", remote::GmOnly};
    /// The rooms shown during the tutorial.
    static constexpr Method<Task<List<Ref<RoomData>>>(int res_id)> GetGuideWatchRooms{info, 16, "GetGuideWatchRooms"};
    // isScuss in the reply starts as false, so a reply that nobody filled in reads as a failure.
    static constexpr Method<Task<Ref<AddHeroData>>(ObjectNetGuid roomGuid, Guid heroGuid, int pos)> AddHero{info, 17,
                                                                                                            "AddHero"};
    static constexpr Method<Task<bool>(ObjectNetGuid roomGuid)> CancelApply{info, 18, "CancelApply"};
    // Takes the pair that keys AchievementData, where only a complete boss has an entry that can
    // be marked as fetched.
    static constexpr Method<bool(int stageID, int bossIndex)> RequestFatchAcievementReward{
        info, 19, "RequestFatchAcievementReward"};
    static constexpr Method<Ref<EnterOffstageInfo>()> RequestGetEnterOffstageInfo{info, 20,
                                                                                  "RequestGetEnterOffstageInfo"};
    /// The player's heroes are given by slot.
    static constexpr Method<DiXiaChengUpdateRoomHerosState(Guid roomGuid,
                                                           Dict<int, Ref<hero::HeroBattleDataExt>> selfHeros)>
        UpdateRoomHeroData{info, 21, "UpdateRoomHeroData"};
    static constexpr Method<bool(Guid roomGuid)> GiveUpChallengeBoss{info, 22, "GiveUpChallengeBoss"};
    static constexpr Method<Task<List<std::string>>()> GmDXCCenter{info, 23, "GmDXCCenter", remote::GmOnly};

    using Methods = MethodList<WatchRooms, RefreshWatchRooms, CreateRoom, StartChallengeBoss, ChangeHeroPos,
                               FetchOfflineRewards, EnterChallengeRoom, EnterRoom, ExitRoom, Applay, InviteFriend,
                               RefuseFriendInvited, ExchangeTeamRow, AcceptAndEnterInviteRoom, GMResetChallengeCount,
                               GetGuideWatchRooms, AddHero, CancelApply, RequestFatchAcievementReward,
                               RequestGetEnterOffstageInfo, UpdateRoomHeroData, GiveUpChallengeBoss, GmDXCCenter>;
};

/// Calls to the room centre, forwarded by the gate to the application that SetCenterServer names.
struct IRoomCenter {
    static constexpr RemoteInterface info{"Game.DiXiaChengs.Center.IRoomCenter",
                                          "712F8C53-660D-4903-8E86-12A89344C4FD"};

    // Forwardable is set method by method. Calls without it, such as ExitRoom, Applay and AddHero,
    // do not carry the mark although they belong to the same interface.
    static constexpr Method<List<Ref<RoomData>>(ObjectNetGuid plyGuid, int res_id)> WatchRooms{info, 0, "WatchRooms",
                                                                                               remote::Forwardable};
    static constexpr Method<List<Ref<RoomData>>(ObjectNetGuid plyGuid, int res_id)> RefreshWatchRooms{
        info, 1, "RefreshWatchRooms", remote::Forwardable};
    // Nothing in the arguments says whose rooms are meant, unlike in ExitRoom, which names both
    // player and room.
    static constexpr Method<void()> ExitAllWatchRooms{info, 2, "ExitAllWatchRooms", remote::Forwardable};
    // The reply has the state, the slots and the position. EnterWatchRoomData, the game server's
    // counterpart, adds punishSecond and EnterRoomCount.
    static constexpr Method<Task<Ref<EnterRoomServiceData>>(ObjectNetGuid plyGuid, Guid roomGuid)> EnterRoom{
        info, 3, "EnterRoom", remote::Forwardable};
    static constexpr Method<void(ObjectNetGuid plyGuid, Guid roomGuid)> ExitRoom{info, 4, "ExitRoom"};
    static constexpr Method<Task<Ref<ApplyResult>>(ObjectNetGuid plyGuid, Guid roomGuid)> Applay{info, 5, "Applay"};
    static constexpr Method<Task<Ref<AddHeroData>>(ObjectNetGuid plyGuid, Guid roomGuid, Guid heroGuid, int pos)>
        AddHero{info, 6, "AddHero"};
    static constexpr Method<Task<bool>(Guid roomGuid, int from_pos, int to_pos)> ChangeCardPos{info, 7, "ChangeCardPos",
                                                                                               remote::Forwardable};
    // Returns nothing, so the caller does not learn from it whether a card was removed;
    // ChangeCardPos does report a result.
    static constexpr Method<void(Guid roomGuid, int pos)> RemoveCard{info, 8, "RemoveCard", remote::Forwardable};
    static constexpr Method<Task<Ref<RoomData>>(ObjectNetGuid plyGuid, int res_id)> CreateRoom{info, 9, "CreateRoom"};
    // The owner's name travels along with the ids, and the client message Invited has a place for
    // it too. Index 10 is unused.
    static constexpr Method<Task<Ref<RoomInviteData>>(ObjectNetGuid plyGuid, std::string OwnerName, Guid roomGuid,
                                                      ObjectNetGuid InvitedPlyGuid)>
        InvitePlayerToRoom{info, 11, "InvitePlayerToRoom"};
    // The room comes first and the player second, the reverse of EnterRoom and ExitRoom above.
    static constexpr Method<bool(Guid roomGuid, ObjectNetGuid plyGuid)> Kickout{info, 12, "Kickout",
                                                                                remote::Forwardable};
    static constexpr Method<Task<Ref<EnterInviteRoomServiceData>>(ObjectNetGuid plyGuid, Guid roomGuid)>
        AcceptInviteAndEnterRoom{info, 13, "AcceptInviteAndEnterRoom"};
    static constexpr Method<List<Ref<RoomData>>(ObjectNetGuid plyGuid, int res_id)> GetGuideWatchRooms{
        info, 14, "GetGuideWatchRooms"};
    static constexpr Method<Task<bool>(ObjectNetGuid plyGuid, Guid roomGuid)> CancelApply{info, 15, "CancelApply"};
    static constexpr Method<bool()> TestServer{info, 16, "TestServer", remote::GmOnly};

    using Methods = MethodList<WatchRooms, RefreshWatchRooms, ExitAllWatchRooms, EnterRoom, ExitRoom, Applay, AddHero,
                               ChangeCardPos, RemoveCard, CreateRoom, InvitePlayerToRoom, Kickout,
                               AcceptInviteAndEnterRoom, GetGuideWatchRooms, CancelApply, TestServer>;
};

// None of these messages returns a result, so the sender gets no answer through them. The indices
// run from 0 to 23 without a gap, which makes 24 the next free one.
struct IDiXiaChengClient {
    static constexpr RemoteInterface info{"Game.DiXiaChengs.IDiXiaChengClient", "7EFD1103-1BB4-44A1-AC5E-F23678268E0D"};

    // Carries a whole list of rooms, while AddChallengeRoom and RemoveChallengeRoom deal with a
    // single one.
    static constexpr Method<void(List<Ref<ChallengeRoomSimpleData>> rooms)> SetAllChallengeRooms{
        info, 0, "SetAllChallengeRooms"};
    static constexpr Method<void(Ref<ChallengeRoomSimpleData> room)> AddChallengeRoom{info, 1, "AddChallengeRoom"};
    /// An idle wave begins.
    static constexpr Method<void(Guid roomGuid, Ref<WaveInfo> waveInfo)> StartOnhook{info, 2, "StartOnhook"};
    // Only the index of the wave is sent; its other values came with the WaveInfo of StartOnhook.
    static constexpr Method<void(Guid roomGuid, int waveIndex)> FinishOnhook{info, 3, "FinishOnhook"};
    static constexpr Method<void(Guid roomGuid)> RemoveChallengeRoom{info, 4, "RemoveChallengeRoom"};
    static constexpr Method<void(Ref<RoomData> watchRooms)> AddWatchRoom{info, 5, "AddWatchRoom"};
    static constexpr Method<void(Guid roomGuid)> ExitWatch{info, 6, "ExitWatch"};
    /// A member is ready since `second`.
    static constexpr Method<void(Guid roomGuid, Guid plyGuid, int second)> Apply{info, 7, "Apply"};
    static constexpr Method<void(Guid guid, Ref<PlayerRoomData> plyData)> EnterRoom{info, 8, "EnterRoom"};
    // The reason is sent along because a player can leave in many ways, from Normal to
    // KickOutByOwner.
    static constexpr Method<void(Guid guid, Guid plyGuid, ExitRoomType exitRoomType)> ExitRoom{info, 9, "ExitRoom"};
    // plyGuid is an ObjectNetGuid here, matching RoomData::Slot, which stores it next to the hero.
    // Apply, Confirm and ExitRoom identify the player by a plain Guid.
    static constexpr Method<void(Guid roomGuid, ObjectNetGuid plyGuid, Ref<hero::HeroBattleDataExt> hero, int pos)>
        AddCard{info, 10, "AddCard"};
    static constexpr Method<void(Guid roomGuid, int from_pos, int to_pos)> ChangeCardPos{info, 11, "ChangeCardPos"};
    static constexpr Method<void(Guid roomGuid, int pos)> RemoveCard{info, 12, "RemoveCard"};
    // The dungeon:: prefix is needed because the member has the same name as the record.
    // Unqualified, the name would mean two different things within this struct.
    static constexpr Method<void(Ref<dungeon::LoginInitData> initData)> LoginInitData{info, 13, "LoginInitData"};
    /// `second` is when the invitation was sent, on the game clock.
    static constexpr Method<void(ObjectNetGuid roomNetID, ObjectNetGuid ownerGuid, std::string OwnerName, int stageID,
                                 int second)>
        Invited{info, 14, "Invited"};
    static constexpr Method<void(Guid plyGuid, std::string name)> BeRefuseInvite{info, 15, "BeRefuseInvite"};
    /// The owner accepted an applicant.
    static constexpr Method<void(Guid roomGuid, Guid plyGuid)> Confirm{info, 16, "Confirm"};
    // The forwarding of IRoomCenter calls depends on this number.
    static constexpr Method<void(int centerServer)> SetCenterServer{info, 17, "SetCenterServer"};
    static constexpr Method<void(Guid roomGuid, ExitRoomType exitRoomType)> NotifyDestroyRoom{info, 18,
                                                                                              "NotifyDestroyRoom"};
    // Names the player by Guid, as Confirm does, so both refer to a member in the same way.
    static constexpr Method<void(Guid roomGuid, Guid plyGuid)> CancelConfirm{info, 19, "CancelConfirm"};
    /// In spite of its name, `plyGuid` is the hero of the slot.
    static constexpr Method<void(Guid roomGuid, int pos, Ref<hero::HeroBattleDataExt> plyGuid)> UpdateBattleHero{
        info, 20, "UpdateBattleHero"};
    // Each entry names its own room, so one message can report the rewards of several rooms.
    static constexpr Method<void(List<Ref<FatchReportOffLineRewardData>> datas)> NotifyFatchOfflineRewardByReport{
        info, 21, "NotifyFatchOfflineRewardByReport"};
    /// The players are given by their position in the room.
    static constexpr Method<void(Guid roomID, Dict<int, Ref<PlayerInfo>> playerDic, int startTime)>
        NotifyUpdateChallengeRoomPlayer{info, 22, "NotifyUpdateChallengeRoomPlayer"};
    /// The time of the first wave.
    static constexpr Method<void(Guid roomID, int time)> SetFirstTime{info, 23, "SetFirstTime"};

    using Methods =
        MethodList<SetAllChallengeRooms, AddChallengeRoom, StartOnhook, FinishOnhook, RemoveChallengeRoom, AddWatchRoom,
                   ExitWatch, Apply, EnterRoom, ExitRoom, AddCard, ChangeCardPos, RemoveCard, LoginInitData, Invited,
                   BeRefuseInvite, Confirm, SetCenterServer, NotifyDestroyRoom, CancelConfirm, UpdateBattleHero,
                   NotifyFatchOfflineRewardByReport, NotifyUpdateChallengeRoomPlayer, SetFirstTime>;
};

} // namespace game::dungeon
