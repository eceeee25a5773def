/*
 * Declares the guild's remote calls as compile-time descriptors: requests to `IUnionServer`,
 * requests to `IUnionCenter`, and notices to `IUnionClient`. Each descriptor binds a signature to
 * its interface's `info`, a number and a name, and some centre calls also carry
 * `remote::Forwardable`. Five operations exist on both server and centre under the same name, the
 * centre's form taking an extra `ObjectNetGuid` for the player. Within an interface `info` has to
 * come first, because the descriptors' initialisers use it, and `Methods` last, because it takes
 * them as template arguments. A descriptor left out of `Methods` still compiles, so new calls need
 * adding in both places.
 */
#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/common/ObjectNetGuid.h"
#include "records/guild/CheckResults.h"
#include "records/guild/Enums.h"
#include "records/guild/PersonBattle.h"
#include "records/guild/Ranking.h"
#include "records/guild/Results.h"
#include "records/guild/UnionData.h"
#include "records/guild/UnionDataChange.h"
#include "records/guild/UnionLog.h"
#include "records/remote/Method.h"

#include <cstdint>
#include <string>

namespace game::guild {

// No call here has a parameter for the acting player; where the centre has a call of the same
// name, that one asks for the player's `ObjectNetGuid` explicitly. Numbers run from 1 to 9,
// whereas the centre's start at 0, so a number means something only together with its interface.
struct IUnionServer {
    static constexpr RemoteInterface info{"Game.Union.NetInterfaces.IUnionServer",
                                          "013606E8-490B-4585-8E02-709218DAEEFB"};

    // The reply's `state` starts as `Success`, so a refusal has to set it explicitly; a freshly
    // made result reads as a founded guild.
    static constexpr Method<Task<Ref<CreateUnionResult>>(std::string name, std::string notice,
                                                         EApproveType approveType)>
        CreateUnion{info, 1, "CreateUnion"};
    // Takes the invitation's id, not the guild's. `InviteUnionInfo` holds both: its own `guid`,
    // and the guild's inside `simpleUnion`. The centre's `AgreeToJoinUnionAsync` wants the guild's
    // id, and since both are plain `Guid`s the compiler won't notice a mix-up.
    static constexpr Method<Task<Ref<AgreeInviteToJoinUnionResult>>(Guid inviteID)> AgreeInvite{info, 2, "AgreeInvite"};
    static constexpr Method<bool(Guid inviteID)> RefuseInvite{info, 3, "RefuseInvite"};
    static constexpr Method<bool(EUnionRedPointType redPointType)> ClearRedPoint{info, 4, "ClearRedPoint"};
    // The reply adds `modifyNameTime` to the check result; the centre's call of the same name
    // returns the bare `ECheckOperResult`, with no time.
    static constexpr Method<Task<Ref<ModifyUnionNameResult>>(std::string name)> ModifyUnionName{info, 5,
                                                                                                "ModifyUnionName"};
    static constexpr Method<Task<Ref<ApplyUnionResult>>(Guid unionID)> ApplyToJoinUnion{info, 6, "ApplyToJoinUnion"};
    // As with renaming, the reply pairs the check result with a time, here `exitTime`, which the
    // centre's `ExitUnion` doesn't return.
    static constexpr Method<Task<Ref<ExitUnionResult>>()> ExitUnion{info, 7, "ExitUnion"};
    /// The daily contribution.
    static constexpr Method<Task<bool>(int type)> contribute{info, 8, "contribute"};
    static constexpr Method<Task<Ref<PersonBattleResult>>(int type)> StartPersonBattleUnionBoss{
        info, 9, "StartPersonBattleUnionBoss"};

    using Methods = MethodList<CreateUnion, AgreeInvite, RefuseInvite, ClearRedPoint, ModifyUnionName, ApplyToJoinUnion,
                               ExitUnion, contribute, StartPersonBattleUnionBoss>;
};

/// Calls to the guild centre, forwarded by the gate.
struct IUnionCenter {
    static constexpr RemoteInterface info{"Game.Union.NetInterfaces.IUnionCenter",
                                          "A9ED0CE3-208C-4E3C-84D4-8DFAE56A94B5"};

    // Returns the short form of each guild, which has a `memberCount` but neither members nor log;
    // `GetUnionDetailData` gives the full record for one id.
    static constexpr Method<List<Ref<UnionSimpleData>>()> GetRecommandUnionList{info, 0, "GetRecommandUnionList",
                                                                                remote::Forwardable};
    static constexpr Method<Ref<UnionData>(Guid unionID)> GetUnionDetailData{info, 1, "GetUnionDetailData",
                                                                             remote::Forwardable};
    static constexpr Method<Task<Ref<CreateUnionResult>>(ObjectNetGuid operGuid, std::string name, std::string notice,
                                                         EApproveType approveType)>
        CreateUnion{info, 2, "CreateUnion"};
    static constexpr Method<Task<Ref<ApplyUnionResult>>(ObjectNetGuid applyPlyNetID, Guid unionID)> ApplyToJoinUnion{
        info, 3, "ApplyToJoinUnion"};
    // The parameter names only the member acted upon, by `Guid`; who gives the order isn't among
    // the arguments. The same holds for the next three calls.
    static constexpr Method<ECheckOperMemberResult(Guid memberID)> OperMemberPositionUp{info, 4, "OperMemberPositionUp",
                                                                                        remote::Forwardable};
    static constexpr Method<ECheckOperMemberResult(Guid memberID)> OperMemberPositionDown{
        info, 5, "OperMemberPositionDown", remote::Forwardable};
    static constexpr Method<ECheckOperMemberResult(Guid memberID)> TransferChairmanToMember{
        info, 6, "TransferChairmanToMember", remote::Forwardable};
    static constexpr Method<ECheckOperMemberResult(Guid memberID)> KickOutMember{info, 7, "KickOutMember",
                                                                                 remote::Forwardable};
    static constexpr Method<ECheckOperResult(ObjectNetGuid plyNetID, std::string name)> ModifyUnionName{
        info, 8, "ModifyUnionName"};
    static constexpr Method<ECheckOperResult(std::string notice)> ModifyUnionNotice{info, 9, "ModifyUnionNotice",
                                                                                    remote::Forwardable};
    static constexpr Method<ECheckOperResult(EApproveType approveType)> ModifyApproveType{info, 10, "ModifyApproveType",
                                                                                          remote::Forwardable};
    static constexpr Method<ECheckOperResult(int level)> ModifyApplyNeedLevel{info, 11, "ModifyApplyNeedLevel",
                                                                              remote::Forwardable};
    static constexpr Method<Task<ECheckOperResult>(ObjectNetGuid plyNetID)> ExitUnion{info, 12, "ExitUnion"};
    // Approval is a `Task` while the refusal below returns its result directly, so callers must
    // handle the two differently.
    static constexpr Method<Task<ECheckOperResult>(ObjectNetGuid plyNetID)> ApproveAgreeApplyPlayerAsync{
        info, 13, "ApproveAgreeApplyPlayerAsync", remote::Forwardable};
    static constexpr Method<ECheckOperResult(ObjectNetGuid plyNetID)> ApproveRefuseApplyPlayer{
        info, 14, "ApproveRefuseApplyPlayer", remote::Forwardable};
    static constexpr Method<Task<ECheckOperMemberResult>(ObjectNetGuid plyNetID)> InvitePlayerToJoinUnion{
        info, 15, "InvitePlayerToJoinUnion", remote::Forwardable};
    static constexpr Method<Task<Ref<AgreeInviteToJoinUnionResult>>(ObjectNetGuid plyNetID, Guid unionID)>
        AgreeToJoinUnionAsync{info, 16, "AgreeToJoinUnionAsync"};
    static constexpr Method<List<Ref<PlayerApplyData>>()> GetApplyDatas{info, 17, "GetApplyDatas", remote::Forwardable};
    // Looks up by the player's `Guid`, unlike `GetUnionDetailData`, which has the same signature
    // but expects the guild's.
    static constexpr Method<Ref<UnionData>(Guid plyGuid)> GetPlyUnionData{info, 18, "GetPlyUnionData"};
    static constexpr Method<List<Ref<UnionSimpleData>>(std::string searchStr)> SearchUnion{info, 19, "SearchUnion",
                                                                                           remote::Forwardable};
    /// Only the changes since `version`.
    static constexpr Method<Ref<RankingDataResult>(uint64_t version)> GetUnionRankingList{
        info, 20, "GetUnionRankingList", remote::Forwardable};
    static constexpr Method<Task<bool>()> UpUnionLevel{info, 21, "UpUnionLevel", remote::Forwardable};
    // Despite its name, `plyGuid` is an `ObjectNetGuid`, not the plain `Guid` that
    // `GetPlyUnionData` takes under the same name.
    static constexpr Method<Task<bool>(ObjectNetGuid plyGuid, int type)> contribute{info, 22, "contribute"};
    static constexpr Method<Task<bool>(ObjectNetGuid pltNetID, int count)> AddUnionFund{info, 23, "AddUnionFund"};
    static constexpr Method<Task<Ref<UnionPersonBattleData>>(ObjectNetGuid pltNetID)> GetUnionPersonBattleData{
        info, 24, "GetUnionPersonBattleData"};
    // The fight's data travels with the call, and the reply describes one boss;
    // `GetUnionPersonBattleData` returns the player's wider battle record.
    static constexpr Method<Task<Ref<UnionPersonBattleBossData>>(ObjectNetGuid pltNetID, int type,
                                                                 Ref<battle::PlaceFightData> fightData)>
        PersonUnionBattleBoss{info, 25, "PersonUnionBattleBoss"};

    using Methods = MethodList<GetRecommandUnionList, GetUnionDetailData, CreateUnion, ApplyToJoinUnion,
                               OperMemberPositionUp, OperMemberPositionDown, TransferChairmanToMember, KickOutMember,
                               ModifyUnionName, ModifyUnionNotice, ModifyApproveType, ModifyApplyNeedLevel, ExitUnion,
                               ApproveAgreeApplyPlayerAsync, ApproveRefuseApplyPlayer, InvitePlayerToJoinUnion,
                               AgreeToJoinUnionAsync, GetApplyDatas, GetPlyUnionData, SearchUnion, GetUnionRankingList,
                               UpUnionLevel, contribute, AddUnionFund, GetUnionPersonBattleData, PersonUnionBattleBoss>;
};

// Every method returns `void`, so the sender gets no result back from the client.
struct IUnionClient {
    static constexpr RemoteInterface info{"Game.Union.NetInterfaces.IUnionClient",
                                          "BAC5BD8B-0F70-4BAA-AA3D-B8037A141FCB"};

    static constexpr Method<void(Ref<UnionInitData> unionInitData)> SetInitUnionData{info, 1, "SetInitUnionData"};
    // The parameter is the base type, but the new value sits in a subtype: a rename arrives as
    // `UnionStringDataChange` with `content`. The receiver has to go by `dataType` before reading
    // it.
    static constexpr Method<void(Ref<UnionDataChangeBase> changeData)> NotifyUnionDataChange{info, 2,
                                                                                             "NotifyUnionDataChange"};
    static constexpr Method<void(Ref<InviteUnionInfo> inviteInfo)> NotifyRecieveInviteInfo{info, 3,
                                                                                           "NotifyRecieveInviteInfo"};
    // Takes the log's root type, though an entry is always a concrete kind. Counting tags from 101
    // in declaration order, a promotion travels as 101 and an arena rise, the ninth kind, as 109.
    static constexpr Method<void(Ref<UnionLogDataBase> unionLog)> NotifyAddUnionLog{info, 4, "NotifyAddUnionLog"};
    static constexpr Method<void(List<Guid> logKeyList)> NotifyRemoveUnionLog{info, 5, "NotifyRemoveUnionLog"};
    // Carries no applicant, so it only signals that something changed; the applications themselves
    // come from the centre's `GetApplyDatas`.
    static constexpr Method<void()> NotifyPlayerApplyToJoinUnion{info, 6, "NotifyPlayerApplyToJoinUnion"};
    // Sends the whole record, the same type `GetUnionPersonBattleData` returns, rather than a
    // `UnionDataChangeBase` subtype. `UnionBossBattleDataChange` is the form that also names a
    // `targetMember`.
    static constexpr Method<void(Ref<UnionPersonBattleData> bossda)> SetPersonBattleBossData{info, 7,
                                                                                             "SetPersonBattleBossData"};

    using Methods = MethodList<SetInitUnionData, NotifyUnionDataChange, NotifyRecieveInviteInfo, NotifyAddUnionLog,
                               NotifyRemoveUnionLog, NotifyPlayerApplyToJoinUnion, SetPersonBattleBossData>;
};

} // namespace game::guild
