#pragma once

// The guild's part of the player's saved data and the operations that keep its invitations, red-dot flags and
// cool-down times. The server keeps the authoritative block; the client changes its copy only through these, as the
// pushes and answers of the guild logic say.

#include "records/guild/UnionData.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/guild/api/IUnionClientLogic.h"

namespace game::guild {

class UnionPublicLogic : public PlayerLogicPublic {
public:
    static constexpr Guid logicGuid = UnionLogicId;

    Ref<InviteUnionInfo> GetInviteInfo(Guid inviteID) const { return publicData->inviteDic.Get(inviteID); }
    /// A repeated invitation keeps the stored one.
    void AddInviteInfo(const Ref<InviteUnionInfo>& inviteInfo);
    void ClearAllInvite() { publicData->inviteDic.Clear(); }
    void InvalidInviteInfo(Guid inviteID) { SetInviteState(inviteID, InviteInfoState::Invalid); }
    void RefuseInviteInfo(Guid inviteID) { SetInviteState(inviteID, InviteInfoState::AlreadyRefused); }
    void AddRedPoint(EUnionRedPointType redPointType) { publicData->redPoints.TryAdd(redPointType, true); }
    void RemoveRedPoint(EUnionRedPointType redPointType) { publicData->redPoints.Remove(redPointType); }
    void UpdateLastExitUnionTime(DateTime time) { publicData->lastExitUnionTime = time; }
    void UpdateModifyUnionNameTime(DateTime time) { publicData->lastModifyUnionNameTime = time; }

    SavedData<UnionPublicDatas> publicData{this, NewBlock()};

private:
    static Ref<UnionPublicDatas> NewBlock();
    void SetInviteState(Guid inviteID, InviteInfoState state);
};

/// The client's level of the component, on which the client's guild logic is built; it adds nothing of its own.
class UnionPublicClientLogic : public UnionPublicLogic {};

} // namespace game::guild
