/*
 * Carries out operations on single guild members and offers them as actions on a player's card.
 * Each Request method checks the permission on the client's copy, asks the guild centre and, for
 * changes to a member, repeats the accepted change on selfUnion. The FromCard methods wrap those
 * requests with tips and refresh events, and RegistPlayerUserMenuAction ties them to the menu.
 * Since selfUnion may go away during an await, it is tested again after each reply that leads to a
 * local change.
 */
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserMenuAction.h"
#include "social/guild/UnionClientLogic.h"
#include "social/guild/UnionPublicCheckOper.h"
#include "social/guild/api/GuildRules.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessgeBoxRequest.h"

namespace game::guild {
namespace {

// Identifiers given to the card menu through SetActionID.
constexpr int PromoteAction = 6;
constexpr int DemoteAction = 7;
constexpr int TransferAction = 8;
constexpr int KickAction = 9;
constexpr int InviteAction = 10;
// Message ids whose arguments must fit the text: 4218 and 4219 are shown with the player's name
// and new position, 4221 with the name alone, 4220 and 4222 with nothing.
constexpr int PromotedTip = 4218;
constexpr int DemotedTip = 4219;
constexpr int TransferredTip = 4220;
constexpr int KickedTip = 4221;
constexpr int InvitedTip = 4222;
constexpr int AskTransfer = 4242;

using M = EUnionOperMemberPermission;

} // namespace

// Repeats an accepted promotion or demotion on the client's copy. The new position is computed
// from the member's current one, so it has to run once per accepted reply. If the guild or the
// member has gone meanwhile, nothing happens.
void UnionClientLogic::ShiftPosition(Guid targetGuid, EUnionOperMemberPermission move) {
    if (const Ref<UnionMember> member = selfUnion ? selfUnion->GetUnionMember(targetGuid) : nullptr) {
        member->ChangePosition(PositionAfter(move, member->position()));
        selfUnion->AddOrUpdateMember(member);
    }
}

Task<bool> UnionClientLogic::RequestOperMemberPositionUp(Guid targetGuid) {
    // InUnion has to come first, because PermittedOn dereferences selfUnion. Whichever of the two
    // refuses has already shown its tip, so the caller only learns false.
    if (!InUnion() || !PermittedOn(targetGuid, M::PositionUp))
        co_return false;
    if (!Accepted(co_await ToApp(centerServer()).SendR(IUnionCenter::OperMemberPositionUp, targetGuid).Reply()))
        co_return false;
    ShiftPosition(targetGuid, M::PositionUp);
    co_return true;
}

Task<bool> UnionClientLogic::RequestOperMemberPositionDown(Guid targetGuid) {
    if (!InUnion() || !PermittedOn(targetGuid, M::PositionDown))
        co_return false;
    if (!Accepted(co_await ToApp(centerServer()).SendR(IUnionCenter::OperMemberPositionDown, targetGuid).Reply()))
        co_return false;
    ShiftPosition(targetGuid, M::PositionDown);
    co_return true;
}

Task<bool> UnionClientLogic::RequestTransferChairmanToMember(Guid targetGuid) {
    if (!InUnion() || !PermittedOn(targetGuid, M::TransferChairman))
        co_return false;
    if (!Accepted(co_await ToApp(centerServer()).SendR(IUnionCenter::TransferChairmanToMember, targetGuid).Reply()))
        co_return false;
    if (selfUnion)
        selfUnion->TransferChairmanToMember(targetGuid);
    co_return true;
}

Task<bool> UnionClientLogic::RequestKickOutMember(Guid targetGuid) {
    if (!InUnion() || !PermittedOn(targetGuid, M::KickOut))
        co_return false;
    if (!Accepted(co_await ToApp(centerServer()).SendR(IUnionCenter::KickOutMember, targetGuid).Reply()))
        co_return false;
    if (selfUnion)
        selfUnion->RemoveMember(targetGuid);
    co_return true;
}

// Uses the guid for the local check but sends the whole net ID. True means the centre accepted the
// invitation; the guild's member list is not touched here.
Task<bool> UnionClientLogic::RequestInvitePlayerToJoinUnion(ObjectNetGuid targetPlyNetID) {
    if (!InUnion() || !PermittedOn(targetPlyNetID.guid, M::InvitePlayer))
        co_return false;
    co_return Accepted(
        co_await ToApp(centerServer()).SendAsync(IUnionCenter::InvitePlayerToJoinUnion, targetPlyNetID).Reply());
}

// Calls the check directly instead of PermittedOn, which would show a tip for each refusal. A menu
// condition only decides visibility and has to stay silent.
bool UnionClientLogic::CanSeeAction(const Ref<PlayerInfo>& player, EUnionOperMemberPermission permission) const {
    return selfUnion && player &&
           UnionPublicCheckOper::CheckOperMemberResult(*selfUnion, guid(), player->guid, permission) ==
               ECheckOperMemberResult::Success;
}

void UnionClientLogic::RegistPlayerUserMenuAction() {
    const Ref<profile::IPlayerUserLogic> users = playerUserLogic.Lock();
    if (!users)
        return;
    // Builds one menu entry from an id, the body to run and the condition that decides whether the
    // entry applies to the given player.
    const auto add = [&](int id, Action<const Ref<PlayerInfo>&> body,
                         std::function<bool(const Ref<PlayerInfo>&)> condition) {
        const auto entry = New<profile::PlayerUserMenuAction>();
        entry->SetActionID(id);
        entry->action = std::move(body);
        entry->condition = std::move(condition);
        users->RegisterAction(entry);
    };
    add(PromoteAction, Bind(this, [this](const Ref<PlayerInfo>& player) { PromoteFromCard(player); }),
        [this](const Ref<PlayerInfo>& player) { return CanSeeAction(player, M::PositionUp); });
    add(DemoteAction, Bind(this, [this](const Ref<PlayerInfo>& player) { DemoteFromCard(player); }),
        [this](const Ref<PlayerInfo>& player) { return CanSeeAction(player, M::PositionDown); });
    add(TransferAction, Bind(this, [this](const Ref<PlayerInfo>& player) { TransferFromCard(player); }),
        [this](const Ref<PlayerInfo>& player) { return CanSeeAction(player, M::TransferChairman); });
    add(KickAction, Bind(this, [this](const Ref<PlayerInfo>& player) { KickFromCard(player); }),
        [this](const Ref<PlayerInfo>& player) { return CanSeeAction(player, M::KickOut); });
    add(InviteAction, Bind(this, [this](const Ref<PlayerInfo>& player) { InviteFromCard(player); }),
        [this](const Ref<PlayerInfo>& player) {
            // The player is tested here first because app_id is read before CanSeeAction makes its
            // own null test. A player on another app_id gets no invite entry, whatever the
            // permission says.
            return player && player->app_id == netID().app_id && CanSeeAction(player, M::InvitePlayer);
        });
}

Task<> UnionClientLogic::PromoteFromCard(Ref<PlayerInfo> player) {
    if (!co_await RequestOperMemberPositionUp(player->guid))
        co_return;
    RefreshUnionMemberListAction.Raise();
    // ShiftPosition has already run, so position() is the new one and the tip names it. Without
    // the member the list is still refreshed, but no tip appears.
    if (const Ref<UnionMember> member = selfUnion ? selfUnion->GetUnionMember(player->guid) : nullptr)
        ShowTip(PromotedTip, player->name.str(), GetPositionName(member->position()));
}

Task<> UnionClientLogic::DemoteFromCard(Ref<PlayerInfo> player) {
    if (!co_await RequestOperMemberPositionDown(player->guid))
        co_return;
    RefreshUnionMemberListAction.Raise();
    if (const Ref<UnionMember> member = selfUnion ? selfUnion->GetUnionMember(player->guid) : nullptr)
        ShowTip(DemotedTip, player->name.str(), GetPositionName(member->position()));
}

Task<> UnionClientLogic::TransferFromCard(Ref<PlayerInfo> player) {
    const auto ask = New<MessgeBoxRequest>(AskTransfer, true);
    ask->bSingle = true;
    // The answer task is taken before the box opens and awaited afterwards, so the wait exists by
    // the time the player can press a button.
    const Task<bool> answer = ask->Answer();
    MessageBoxMgr::singleton()->Open(ask);
    if (!co_await answer)
        co_return;
    if (!co_await RequestTransferChairmanToMember(player->guid))
        co_return;
    ShowTip(TransferredTip);
    RefreshUnionMemberListAction.Raise();
    // A transfer also changes what this player may do, so the permissions are refreshed as well as
    // the list.
    RefreshUnionPermissionAction.Raise();
}

Task<> UnionClientLogic::KickFromCard(Ref<PlayerInfo> player) {
    if (!co_await RequestKickOutMember(player->guid))
        co_return;
    RefreshUnionMemberListAction.Raise();
    // The name comes from the card's player, since the member has already been removed from the
    // guild's copy.
    ShowTip(KickedTip, player->name.str());
}

Task<> UnionClientLogic::InviteFromCard(Ref<PlayerInfo> player) {
    if (co_await RequestInvitePlayerToJoinUnion(player->netID()))
        ShowTip(InvitedTip);
}

} // namespace game::guild
