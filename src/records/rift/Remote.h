/*
 * Declares the remote calls of the rift as compile-time tables, one struct for each receiving
 * interface. A Method's template argument is the call's signature, and its constructor ties it to
 * the interface, a number, a name and, for some, a rule on who may call or how it travels.
 * Players' requests go to the game server or through the gate to the rift centre, game servers
 * reach each other through a service interface, and notices go back to the client. The interface
 * info must stand first in a struct because the methods' initializers use it, and the Methods list
 * must stand last because it names them.
 */
#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "records/common/ObjectNetGuid.h"
#include "records/player/PlayerInfo.h"
#include "records/remote/Method.h"
#include "records/reward/RewardSet.h"
#include "records/rift/Challenge.h"
#include "records/rift/Enums.h"
#include "records/rift/Rewards.h"
#include "records/rift/Rooms.h"

#include <string>

namespace game::rift {

// The limit to the Rift system is set on the interface and not repeated on the methods. Method
// numbers run from 1 to 21 without a gap. A new method needs an unused number and an entry in
// Methods, since declaring the constant does not add it to that list.
struct IShiKongLieXiServer {
    static constexpr RemoteInterface info{"Game.ShiKongLieXi.NetInterfaces.IShiKongLieXiServer",
                                          "1DC17AAE-EDCE-4DC8-A88F-5824F94CD26E",
                                          remote::LimitedTo(SystemOpenTypeID::Rift)};

    /// Challenges seat `pos`, perhaps helped by a friend. `hasPlayer` tells a held seat from an empty one.
    static constexpr Method<Task<Ref<ChallengeResult>>(int mapid, int fractureid, Guid roomGuid, ObjectNetGuid helpPly,
                                                       int pos, Guid enemyGuid, bool hasPlayer)>
        Challenge{info, 1, "Challenge"};
    // The caller names just the room. The centre's call of the same name also takes maxLeftTime,
    // so that limit is not something the client passes here.
    static constexpr Method<Task<Ref<UseTimeCardResult>>(Guid roomGuid)> UseTimeCard{info, 2, "UseTimeCard"};
    // The answer is the same InvitedPlayerState that BeInviteHelp of the game service interface
    // returns.
    static constexpr Method<Task<InvitedPlayerState>(ObjectNetGuid plyNet)> InviteHelp{info, 3, "InviteHelp"};
    // This is the call for the invited player's side; BeAgreeInvite below is its counterpart
    // between servers.
    static constexpr Method<Task<bool>(ObjectNetGuid plyNet)> AgreeInvite{info, 4, "AgreeInvite"};
    // It takes no player id and answers without a Task, unlike the game service's method of the
    // same name, which needs plyGuid to say whose heroes are wanted.
    static constexpr Method<Ref<SlotBattleHeroData>()> GetHelpHerosData{info, 5, "GetHelpHerosData"};
    /// Collects what holding a seat has earned.
    static constexpr Method<Ref<RewardSet>(Guid roomid)> FetchAwaitReward{info, 6, "FetchAwaitReward"};
    // Restricted to servers, because the caller states whether the fight was won. It returns
    // nothing, so the sender gets no result to act on.
    static constexpr Method<void(bool win, Guid roomid, ObjectNetGuid helpPly)> SendHelpReward{
        info, 7, "SendHelpReward", remote::ServersOnly};
    // The values correspond to the roomGuid, acttkPly, attkTime, safeTime and endTime members of
    // ShiKongLieXiRewardItem. The last three are plain ints, so swapped arguments would still
    // compile; keep the order attack, safe, end.
    static constexpr Method<void(Guid roomGuid, ObjectNetGuid acttkPly, int attkTime, int safeTime, int endTime)>
        SyncAttackData{info, 8, "SyncAttackData", remote::ServersOnly};
    static constexpr Method<bool(ObjectNetGuid plyNet)> BeAgreeInvite{info, 9, "BeAgreeInvite", remote::ServersOnly};
    // The client can ask for the item here, and it can also receive one unasked through
    // SyncRewardItem.
    static constexpr Method<Ref<ShiKongLieXiRewardItem>(Guid roomid)> GetShiKongLieXiReward{info, 10,
                                                                                            "GetShiKongLieXiReward"};
    static constexpr Method<bool(Guid roomid)> SetShiKongLieXiRewardId{info, 11, "SetShiKongLieXiRewardId"};
    static constexpr Method<bool()> GetIsFirstEnterShiKongLieXi{info, 12, "GetIsFirstEnterShiKongLieXi"};
    // The lower-case i is in both the constant and the name string. Changing one alone would make
    // them differ.
    static constexpr Method<bool()> GetisFirstEnterRoom{info, 13, "GetisFirstEnterRoom"};
    /// Collects what is left from an earlier hold.
    static constexpr Method<Task<Ref<ShiKongLieXiRewardItem>>()> FetchLeftReward{info, 14, "FetchLeftReward"};
    static constexpr Method<Ref<RewardSet>(Guid roomid)> GetNowAllReward{info, 15, "GetNowAllReward"};
    /// What the room's boss dropped.
    static constexpr Method<Ref<RewardSet>(Guid roomid)> GetDropReward{info, 16, "GetDropReward"};
    // Returns void, unlike GetNowAllReward, so the caller cannot read any rewards from this call.
    static constexpr Method<void(Guid roomid)> OpenUIGetNowAllReward{info, 17, "OpenUIGetNowAllReward"};
    // Takes just the time, whereas the centre's SetEndTime needs the room and the player as well.
    static constexpr Method<void(int endTime)> SetEndTime{info, 18, "SetEndTime", remote::GmOnly};
    static constexpr Method<Task<List<std::string>>()> GmTestBattle{info, 19, "GmTestBattle", remote::GmOnly};
    static constexpr Method<Task<List<std::string>>()> GmSKLXCenter{info, 20, "GmSKLXCenter", remote::GmOnly};
    static constexpr Method<bool()> CancelHelp{info, 21, "CancelHelp"};

    using Methods =
        MethodList<Challenge, UseTimeCard, InviteHelp, AgreeInvite, GetHelpHerosData, FetchAwaitReward, SendHelpReward,
                   SyncAttackData, BeAgreeInvite, GetShiKongLieXiReward, SetShiKongLieXiRewardId,
                   GetIsFirstEnterShiKongLieXi, GetisFirstEnterRoom, FetchLeftReward, GetNowAllReward, GetDropReward,
                   OpenUIGetNowAllReward, SetEndTime, GmTestBattle, GmSKLXCenter, CancelHelp>;
};

/// Calls to the rift centre, forwarded by the gate.
struct IShiKongLieXiCenterPlayer {
    // Forwardable is set here for the whole interface, while IShiKongLieXiGameService sets it on
    // single methods. The numbers start at 0 and leave out 4, 5 and 8, so they do not match
    // positions in Methods.
    static constexpr RemoteInterface info{"Game.ShiKongLieXi.NetInterfaces.IShiKongLieXiCenterPlayer",
                                          "94E5A1A5-2FDF-4C95-8E11-1629B36EEE3D", remote::Forwardable};

    // The first-visit flag goes in as an argument, and the reply record has a flag of its own. The
    // lasting one is kept in the player's ShiKongLieXiData.
    static constexpr Method<Task<Ref<AllRoomDataResult>>(int map_id, Guid roomGuid, bool isFirst)> EnterGroup{
        info, 0, "EnterGroup"};
    static constexpr Method<Task<Ref<PlayerRoomData>>(Guid roomGuid, bool isFirst)> EnterRoom{info, 1, "EnterRoom"};
    // maxLeftTime comes from the caller, so the centre is told the limit with the request.
    static constexpr Method<Task<Ref<UseTimeCardResult>>(Guid roomGuid, int maxLeftTime)> UseTimeCard{info, 2,
                                                                                                      "UseTimeCard"};
    // The request is one record instead of a list of arguments, which leaves room for the hero
    // data of the player and the helper. A new value becomes a numbered field in ChallengeParam
    // and the signature stays as it is.
    static constexpr Method<Task<Ref<ChallengeResult>>(Ref<ChallengeParam> param)> Challenge{info, 3, "Challenge"};
    // Gives the same reply type as EnterRoom but also needs the map and simpleRoomSign, not just a
    // room id.
    static constexpr Method<Task<Ref<PlayerRoomData>>(int map_id, int simpleRoomSign, Guid roomid, bool isfirst)>
        EnterSimpleRoom{info, 6, "EnterSimpleRoom"};
    // Room and seat position together name the seat. The answer comes without a Task and holds a
    // state beside the heroes.
    static constexpr Method<Ref<SlotHerosDataResult>(Guid roomGuid, int pos)> GetSlotHerosData{info, 7,
                                                                                               "GetSlotHerosData"};
    // Returns nothing, unlike the game server's method of the same name, which hands back the
    // RewardSet. The player is passed explicitly as plyid.
    static constexpr Method<void(Guid roomid, Guid plyid)> FetchAwaitReward{info, 9, "FetchAwaitReward"};
    static constexpr Method<void(Guid roomid, Guid plyid, int endTime)> SetEndTime{info, 10, "SetEndTime",
                                                                                   remote::GmOnly};
    static constexpr Method<bool()> TestServer{info, 11, "TestServer", remote::GmOnly};

    using Methods = MethodList<EnterGroup, EnterRoom, UseTimeCard, Challenge, EnterSimpleRoom, GetSlotHerosData,
                               FetchAwaitReward, SetEndTime, TestServer>;
};

/// The game masters' calls to the rift centre.
struct IShiKongLieXiCenterGM {
    // This interface carries neither a system limit nor the Forwardable mark; access is set on the
    // methods.
    static constexpr RemoteInterface info{"Game.ShiKongLieXi.NetInterfaces.IShiKongLieXiCenterGM",
                                          "C01B8798-718D-498D-BAF0-FEF190C2DA8C"};

    static constexpr Method<bool(int map_id, int lastPlayerCount)> SetPersonCount{info, 0, "SetPersonCount",
                                                                                  remote::GmOnly};
    static constexpr Method<Dict<int, int>()> GetAllMapSeting{info, 1, "GetAllMapSeting"};
    static constexpr Method<int(int map_id)> GetPersonCount{info, 2, "GetPersonCount", remote::GmOnly};

    using Methods = MethodList<SetPersonCount, GetAllMapSeting, GetPersonCount>;
};

/// Calls to another player's game server, forwarded by the gate.
struct IShiKongLieXiGameService {
    // The Rift limit covers the interface, and the methods that are to pass through the gate are
    // marked one by one.
    static constexpr RemoteInterface info{"Game.ShiKongLieXi.NetInterfaces.IShiKongLieXiGameService",
                                          "D0F4F739-ACAC-4274-B9D1-8E76932F4CD0",
                                          remote::LimitedTo(SystemOpenTypeID::Rift)};

    // plyGuid says which player the question is about, since the caller is someone else.
    static constexpr Method<Task<Ref<ShiKongLieXiPlayerInfoState>>(Guid plyGuid)> GetShiKongLieXiPlayer{
        info, 1, "GetShiKongLieXiPlayer", remote::Forwardable};
    // inviPly is a full PlayerInfo, the type that the client's BeInviteHelp takes, while inviBePly
    // is just an identity.
    static constexpr Method<InvitedPlayerState(Ref<PlayerInfo> inviPly, ObjectNetGuid inviBePly)> BeInviteHelp{
        info, 2, "BeInviteHelp"};
    static constexpr Method<Task<Ref<SlotBattleHeroData>>(Guid plyGuid)> GetHelpHerosData{info, 3, "GetHelpHerosData",
                                                                                          remote::Forwardable};

    using Methods = MethodList<GetShiKongLieXiPlayer, BeInviteHelp, GetHelpHerosData>;
};

// These methods return void, so the server learns nothing from a notice about whether the client
// acted on it.
struct IShiKongLieXiClient {
    static constexpr RemoteInterface info{"Game.ShiKongLieXi.NetInterfaces.IShiKongLieXiClient",
                                          "F245A196-ADD3-4C00-BCD0-36E948540C01"};

    /// The player no longer holds a seat.
    static constexpr Method<void()> ShiKongLieXiHookEnd{info, 1, "ShiKongLieXiHookEnd"};
    /// A friend asks for help.
    static constexpr Method<void(Ref<PlayerInfo> plyNet)> BeInviteHelp{info, 2, "BeInviteHelp"};
    /// The time used today. A room id also clears that room's reward.
    static constexpr Method<void(Guid roomid, int time)> RefreshUseTime{info, 3, "RefreshUseTime"};
    /// A friend agreed to help.
    static constexpr Method<void(ObjectNetGuid plyNet)> BeAgreeInvite{info, 4, "BeAgreeInvite"};
    // The end has number 5 and the start number 6, so the numbers do not follow the order in time.
    static constexpr Method<void()> PeriodEnd{info, 5, "PeriodEnd"};
    static constexpr Method<void()> PeriodStart{info, 6, "PeriodStart"};
    // Sends the item as a whole, with its nested reward sets and drop clocks, and not just the
    // changed part.
    static constexpr Method<void(Ref<ShiKongLieXiRewardItem> item)> SyncRewardItem{info, 7, "SyncRewardItem"};
    // The two ints correspond to toDayPrivilegeTime and privilegeStartTime of the saved data. They
    // have the same type, so the compiler will not notice a swap.
    static constexpr Method<void(int time, int startTime, Ref<DropRewardTime> dropTime)> SyncToDayPrivilegeTime{
        info, 8, "SyncToDayPrivilegeTime"};
    /// A new day starts.
    static constexpr Method<void()> OnRefreshData{info, 9, "OnRefreshData"};

    using Methods = MethodList<ShiKongLieXiHookEnd, BeInviteHelp, RefreshUseTime, BeAgreeInvite, PeriodEnd, PeriodStart,
                               SyncRewardItem, SyncToDayPrivilegeTime, OnRefreshData>;
};

} // namespace game::rift
