#pragma once

// What other features ask of the guild feature: the player's own guild, its members and the names of the positions.
// Every client has the guild feature, so other features and the guild's own windows alike reach it as
// GetPlayerLogic<IUnionClientLogic>() and send through it; a player without a guild has an empty member list.

#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "records/common/ObjectNetGuid.h"
#include "records/guild/CheckResults.h"
#include "records/guild/Enums.h"
#include "records/guild/UnionData.h"
#include "records/player/PlayerInfo.h"
#include "social/guild/api/UnionMember.h"
#include "social/guild/api/UnionPublic.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game::guild {

class ClientUnion;
class UnionRankingData;
class UnionSimple;

/// The guild's logic template, under which the server saves the player's guild block.
constexpr Guid UnionLogicId{"26B04E20-5A20-4855-8DBC-534F548EA08D"};

class IUnionClientLogic {
public:
    virtual ~IUnionClientLogic() = default;

    /// Null while the player has no guild.
    virtual Ref<IUnionPublic> GetUnion() const = 0;
    /// Empty without a guild.
    virtual List<Ref<UnionMember>> GetUnionMemberList() const = 0;
    /// The title of the position; a value outside the four gives that of a plain member.
    virtual std::string GetPositionName(EMemberPosition position) const = 0;

    /// The newest first; equal times by id.
    virtual List<Ref<InviteUnionInfo>> GetAllInviteInfos() const = 0;
    /// Seconds; negative once the cool-down is over.
    virtual int64_t GetModifyUnionNameRemainTime() const = 0;
    /// The guild centre, to which the guild-wide calls are tunnelled.
    virtual int centerServer() const = 0;
    /// The saved block of invitations, red-dot flags and cool-down times.
    virtual const Ref<UnionPublicDatas>& GetPublicData() const = 0;
    /// The player's own contribution has been accepted.
    virtual void ContributrOver() = 0;

    // Requests
    /// The answered state; `Error_AlreadyInCD`, without a tip, when no answer came.
    virtual Task<ECheckCreateUnion> RequestCreateUnion(std::string name, std::string notice,
                                                       EApproveType approveType) = 0;
    virtual Task<bool> RequestApplyToJoinUnion(Ref<IUnionSimplePublic> applyUnion) = 0;
    virtual Task<bool> RequestAgreeInvite(Guid inviteID) = 0;
    virtual Task<bool> RequestRefuseInvite(Guid inviteID) = 0;
    virtual Task<bool> RequestExitUnion() = 0;
    /// The answered state; `OperError_PlayerNotHaveUnion`, without a tip, when no answer came.
    virtual Task<ECheckOperResult> RequestModifyUnionName(std::string name) = 0;
    /// True when the centre took the change, false when it or the client's check refused it (with its tip), none when
    /// no answer came.
    virtual Task<std::optional<bool>> RequestModifyUnionNotice(std::string notice) = 0;
    virtual Task<std::optional<bool>> RequestModifyUnionApproveType(EApproveType approveType) = 0;
    virtual Task<std::optional<bool>> RequestModifyUnionApplyNeedLevel(int applyNeedLevel) = 0;
    /// Empty without a guild; none when no answer came.
    virtual Task<std::optional<List<Ref<PlayerApplyData>>>> GetApplyDatas() = 0;
    virtual Task<bool> RequestAgreeApplyToJoinUnion(ObjectNetGuid applyPlyNetID) = 0;
    virtual Task<bool> RequestRefuseApplyToJoinUnion(ObjectNetGuid applyPlyNetID) = 0;
    /// In the centre's order; none when no answer came.
    virtual Task<std::optional<List<Ref<UnionSimple>>>> RequestGetRecommandUnions() = 0;
    virtual Task<std::optional<List<Ref<UnionSimple>>>> RequestSearchUnion(std::string searchStr) = 0;
    /// A copy apart from the own guild; null when the centre knows none or no answer came.
    virtual Task<Ref<ClientUnion>> RequestGetUnionDetailData(Guid unionID) = 0;
    /// Opens "LookUnionInfoUI" with that guild's details once they are in; without them it opens nothing.
    virtual Task<> LookUnionDetail(Guid guid) = 0;
    /// Null when no answer came.
    virtual Task<Ref<UnionRankingData>> GetUnionRankingList() = 0;
    /// None when no answer came; an answer without `info` is a player whom the server does not know.
    virtual Task<std::optional<PlayerInfoState>> GetPlayerInfo(ObjectNetGuid plyNetID) = 0;
    virtual Task<bool> RequestRemoveRedPoint(EUnionRedPointType redPointType) = 0;
    /// Fights the guild boss of that type at the player's level for it, and shows the replay.
    virtual Task<> C_StartFight(int type) = 0;

    /// The own guild; null without one.
    Ref<ClientUnion> selfUnion;

    Event<> CreateUnionSuccessAction;
    Event<> ExitUnionSuccessAction;
    Event<std::string> UnionNameChangedAction;
    Event<std::string> UnionNoticeChangedAction;
    Event<EApproveType> UnionApproveTypeChangedAction;
    Event<int> UnionApplyLevelChangedAction;
    Event<> RefreshApplyListAction;
    /// Joined by other means than founding.
    Event<> EnterUnionAction;
    Event<> RefreshUnionMemberListAction;
    Event<> RefreshUnionPermissionAction;
    Event<> OnUnionLevelUp;
    Event<> OnContributeOver;
    /// After every applied change push.
    Event<> OnUnionDataChanged;
};

} // namespace game::guild
