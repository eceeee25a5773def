/*
 * Builds the player's guild block and files invitations in it under their guid; a null invitation
 * is dropped, and a state change for an unknown id alters nothing.
 */
#include "social/guild/UnionPublicLogic.h"

namespace game::guild {

Ref<UnionPublicDatas> UnionPublicLogic::NewBlock() {
    const auto block = New<UnionPublicDatas>();
    block->Create();
    return block;
}

void UnionPublicLogic::AddInviteInfo(const Ref<InviteUnionInfo>& inviteInfo) {
    if (inviteInfo)
        publicData->inviteDic.TryAdd(inviteInfo->guid, inviteInfo);
}

void UnionPublicLogic::SetInviteState(Guid inviteID, InviteInfoState state) {
    if (const Ref<InviteUnionInfo> invite = GetInviteInfo(inviteID))
        invite->state = state;
}

} // namespace game::guild
