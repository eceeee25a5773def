/*
 * Sends the player's requests about guilds and applies the accepted results to the client's own
 * copy. The usual path is a local check that shows its own tip, an awaited server call, a check of
 * the returned code, then a change to selfUnion followed by an event for the windows. Plain
 * SendAsync and SendR calls address IUnionServer, while those through ToApp(centerServer())
 * address IUnionCenter. As selfUnion can vanish during an await, the methods that change it test
 * it again afterwards. Where a method returns an optional, an empty one means that no reply came,
 * as opposed to a refusal.
 */
#include "records/player/Remote.h"
#include "social/guild/UnionClientLogic.h"
#include "social/guild/UnionPublicCheckOper.h"
#include "social/guild/Values.h"
#include "social/guild/api/Windows.h"
#include "social/guild/ui/main/LookUnionInfoUI.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

constexpr int JoinedTip = 4200;
constexpr int AppliedTip = 4213;
constexpr int UnionGoneTip = 4211;
constexpr int UnionFullTip = 4212;
constexpr int AlreadyAppliedTip = 4214;
constexpr int AlreadyInGuildTip = 4210;
constexpr int NameUsedTip = 4216;
constexpr int InAGuildTip = 4223;
constexpr int FoundingCoolDownTip = 4224;
constexpr int JoiningCoolDownTip = 4225;
constexpr int NoGuildTip = 4226;
constexpr int LevelTooLowTip = 4227;
constexpr int NoSuchInviteTip = 4228;
constexpr int ForbiddenWordsTip = 4238;

/// None when no list came.
std::optional<List<Ref<UnionSimple>>> Simples(const std::optional<List<Ref<UnionSimpleData>>>& records) {
    if (!records)
        return std::nullopt;
    List<Ref<UnionSimple>> simples;
    // Null records are dropped, so the result can be shorter than the input: a record, a null and
    // a record give two entries. An empty input gives an empty list, not nullopt.
    for (const Ref<UnionSimpleData>& record : *records)
        if (record)
            simples.Add(New<UnionSimple>(*record));
    return simples;
}

} // namespace

// Shows the tip itself, so callers simply return. It is also the guard that must precede Permitted
// and PermittedOn.
bool UnionClientLogic::InUnion() const {
    if (!selfUnion)
        ShowTip(NoGuildTip);
    return selfUnion != nullptr;
}

// Turns a result code into a bool and shows the matching tip on refusal, which is why callers add
// no message of their own.
bool UnionClientLogic::Accepted(ECheckOperResult code) const {
    if (code != ECheckOperResult::Success)
        ShowUnionOperTipsMsg(code);
    return code == ECheckOperResult::Success;
}

bool UnionClientLogic::Accepted(ECheckOperMemberResult code) const {
    if (code != ECheckOperMemberResult::Success)
        ShowUnionOperMemberTipsMsg(code);
    return code == ECheckOperMemberResult::Success;
}

// Dereferences selfUnion without a test; callers put InUnion before it in the same || chain, so
// short-circuiting protects the call.
bool UnionClientLogic::Permitted(EUnionOperPermission permission) const {
    return Accepted(UnionPublicCheckOper::CheckOperUnionResult(*selfUnion, guid(), permission));
}

bool UnionClientLogic::PermittedOn(Guid target, EUnionOperMemberPermission permission) const {
    return Accepted(UnionPublicCheckOper::CheckOperMemberResult(*selfUnion, guid(), target, permission));
}

Task<ECheckCreateUnion> UnionClientLogic::RequestCreateUnion(std::string name, std::string notice,
                                                             EApproveType approveType) {
    // Warnings only: the game server decides.
    if (selfUnion)
        ShowTip(InAGuildTip);
    if (IsInExitUnionCD()) {
        const auto [h, m, s] = RemainTexts(GetExitUnionRemainTime());
        ShowTip(FoundingCoolDownTip, h, m, s);
    }
    const Ref<CreateUnionResult> result = co_await SendAsync(IUnionServer::CreateUnion, name, notice, approveType);
    // A missing reply is reported as Error_AlreadyInCD. That code falls to the default branch, so
    // the caller sees a failure but no tip is shown.
    const ECheckCreateUnion state = result ? result->state : ECheckCreateUnion::Error_AlreadyInCD;
    switch (state) {
    case ECheckCreateUnion::Success:
        // The guild is entered before the event is raised, so listeners run with the new guild in
        // place.
        EnterUnion(result->unionData);
        CreateUnionSuccessAction.Raise();
        break;
    case ECheckCreateUnion::Error_NameIsUsed:
        ShowTip(NameUsedTip);
        break;
    case ECheckCreateUnion::Error_PlayerIsJoinUnion:
        ShowTip(InAGuildTip);
        break;
    case ECheckCreateUnion::Error_SexWords:
        ShowTip(ForbiddenWordsTip);
        break;
    default:
        break;
    }
    co_return state;
}

Task<bool> UnionClientLogic::RequestApplyToJoinUnion(Ref<IUnionSimplePublic> applyUnion) {
    if (!applyUnion)
        co_return false;
    // Later tests overwrite earlier ones, so the level and the member count outrank the cooldown,
    // which outranks already being in a guild. A level 10 player in cooldown who applies to a
    // guild asking for level 20 gets the level tip, and no request is sent.
    ECheckApplyUnion state = selfUnion ? ECheckApplyUnion::Error_PlayerIsJoinUnion : ECheckApplyUnion::Success;
    if (IsInExitUnionCD())
        state = ECheckApplyUnion::Error_InExitUnionCD;
    if (baseInfo()->level < applyUnion->applyNeedLevel())
        state = ECheckApplyUnion::Error_LevelNotEnough;
    else if (applyUnion->isMemberFull())
        state = ECheckApplyUnion::Error_MemberIsFull;
    Ref<ApplyUnionResult> result;
    if (state == ECheckApplyUnion::Success) {
        result = co_await SendAsync(IUnionServer::ApplyToJoinUnion, applyUnion->guid());
        // No answer says nothing of the guild.
        if (!result)
            co_return false;
        // Local checks passed, so the server's verdict now replaces the provisional Success.
        state = result->state;
    }
    switch (state) {
    // The application was only filed: no guild is entered, yet the method returns true just as it
    // does for a direct join.
    case ECheckApplyUnion::Success:
        ShowTip(AppliedTip);
        co_return true;
    case ECheckApplyUnion::Error_UnionIsNotExist:
        ShowTip(UnionGoneTip);
        break;
    case ECheckApplyUnion::Error_MemberIsFull:
        ShowTip(UnionFullTip);
        break;
    case ECheckApplyUnion::Error_LevelNotEnough:
        ShowTip(LevelTooLowTip);
        break;
    case ECheckApplyUnion::Error_PlayerIsJoinUnion:
        ShowTip(InAGuildTip);
        break;
    case ECheckApplyUnion::Error_AlreadyApply:
        ShowTip(AlreadyAppliedTip);
        break;
    case ECheckApplyUnion::Error_InExitUnionCD: {
        const auto [h, m, s] = RemainTexts(GetExitUnionRemainTime());
        ShowTip(JoiningCoolDownTip, h, m, s);
        break;
    }
    // The local checks never produce this state; it can only come from a reply, so result is not
    // null here.
    case ECheckApplyUnion::Success_DirectToJoin:
        EnterUnion(result->unionData);
        EnterUnionAction.Raise();
        ShowTip(JoinedTip);
        co_return true;
    default:
        break;
    }
    co_return false;
}

Task<bool> UnionClientLogic::RequestAgreeInvite(Guid inviteID) {
    // Unlike an application, the checks here stop at the first refusal, so at most one tip is
    // shown before the request.
    if (selfUnion) {
        ShowTip(AlreadyInGuildTip);
        co_return false;
    }
    if (!GetInviteInfo(inviteID)) {
        ShowTip(NoSuchInviteTip);
        co_return false;
    }
    if (IsInExitUnionCD()) {
        const auto [h, m, s] = RemainTexts(GetExitUnionRemainTime());
        ShowTip(JoiningCoolDownTip, h, m, s);
        co_return false;
    }
    const Ref<AgreeInviteToJoinUnionResult> result = co_await SendAsync(IUnionServer::AgreeInvite, inviteID);
    if (!result)
        co_return false;
    if (result->state == ECheckAgreeInvite::Success) {
        EnterUnion(result->unionData);
        EnterUnionAction.Raise();
        ShowTip(JoinedTip);
        co_return true;
    }
    // Only a guild that no longer exists makes the invite invalid. After another refusal, or when
    // no reply came, the invite is left as it was.
    if (result->state == ECheckAgreeInvite::Error_UnionIsNotExist)
        InvalidInviteInfo(inviteID);
    co_return false;
}

Task<bool> UnionClientLogic::RequestRefuseInvite(Guid inviteID) {
    if (!GetInviteInfo(inviteID)) {
        ShowTip(NoSuchInviteTip);
        co_return false;
    }
    // The invite is dropped locally only once the server has agreed, so a failed call leaves it in
    // place. Being in a guild does not matter for a refusal.
    if (!co_await SendR(IUnionServer::RefuseInvite, inviteID))
        co_return false;
    RefuseInviteInfo(inviteID);
    co_return true;
}

Task<bool> UnionClientLogic::RequestExitUnion() {
    if (!InUnion() || !Permitted(EUnionOperPermission::ExitUnion))
        co_return false;
    const Ref<ExitUnionResult> result = co_await SendAsync(IUnionServer::ExitUnion);
    if (!result)
        co_return false;
    if (result->state != ECheckOperResult::Success) {
        ShowUnionOperTipsMsg(result->state);
        co_return false;
    }
    // Uses the exit time sent by the server rather than the client's clock.
    LeaveUnion(result->exitTime);
    co_return true;
}

Task<ECheckOperResult> UnionClientLogic::RequestModifyUnionName(std::string name) {
    if (!InUnion())
        co_return ECheckOperResult::OperError_PlayerNotInUnion;
    // Calls the check directly because the caller wants the code itself, and Permitted would
    // return only a bool. Accepted still shows the tip.
    if (const ECheckOperResult code =
            UnionPublicCheckOper::CheckOperUnionResult(*selfUnion, guid(), EUnionOperPermission::MofifyUnionName);
        !Accepted(code))
        co_return code;
    const Ref<ModifyUnionNameResult> result = co_await SendAsync(IUnionServer::ModifyUnionName, name);
    // A missing reply becomes OperError_PlayerNotHaveUnion and, unlike a refusal, shows no tip.
    if (!result)
        co_return ECheckOperResult::OperError_PlayerNotHaveUnion;
    // Accepted runs first so that a refusal shows its tip even if the guild has gone. The server's
    // code is returned either way; without a guild, only the local update and the event are
    // skipped.
    if (Accepted(result->state) && selfUnion) {
        selfUnion->ModifyName(name);
        UpdateModifyUnionNameTime(result->modifyNameTime);
        UnionNameChangedAction.Raise(name);
    }
    co_return result->state;
}

// Three outcomes: true when the notice was changed, false when the client or the centre refused
// it, nullopt when no reply came. The two setters that follow keep the same contract.
Task<std::optional<bool>> UnionClientLogic::RequestModifyUnionNotice(std::string notice) {
    if (!InUnion() || !Permitted(EUnionOperPermission::MofifyUnionNotice))
        co_return false;
    const std::optional<ECheckOperResult> reply =
        co_await ToApp(centerServer()).SendR(IUnionCenter::ModifyUnionNotice, notice).Reply();
    if (!reply)
        co_return std::nullopt;
    if (!Accepted(*reply))
        co_return false;
    if (selfUnion) {
        selfUnion->ModifyNotice(notice);
        UnionNoticeChangedAction.Raise(notice);
    }
    co_return true;
}

Task<std::optional<bool>> UnionClientLogic::RequestModifyUnionApproveType(EApproveType approveType) {
    if (!InUnion() || !Permitted(EUnionOperPermission::MofifyApproveType))
        co_return false;
    const std::optional<ECheckOperResult> reply =
        co_await ToApp(centerServer()).SendR(IUnionCenter::ModifyApproveType, approveType).Reply();
    if (!reply)
        co_return std::nullopt;
    if (!Accepted(*reply))
        co_return false;
    if (selfUnion) {
        selfUnion->ModifyApproveType(approveType);
        UnionApproveTypeChangedAction.Raise(approveType);
    }
    co_return true;
}

Task<std::optional<bool>> UnionClientLogic::RequestModifyUnionApplyNeedLevel(int applyNeedLevel) {
    // A level below 1 is refused without a tip and without a request: 0 returns false, 1 is sent.
    // The test comes last, so a missing guild or permission is reported first.
    if (!InUnion() || !Permitted(EUnionOperPermission::MofifyApplyNeedLevel) || applyNeedLevel < 1)
        co_return false;
    const std::optional<ECheckOperResult> reply =
        co_await ToApp(centerServer()).SendR(IUnionCenter::ModifyApplyNeedLevel, applyNeedLevel).Reply();
    if (!reply)
        co_return std::nullopt;
    if (!Accepted(*reply))
        co_return false;
    if (selfUnion) {
        selfUnion->ModifyApplyNeedLevel(applyNeedLevel);
        UnionApplyLevelChangedAction.Raise(applyNeedLevel);
    }
    co_return true;
}

// Outside a guild this returns an empty list after the tip, while nullopt is kept for a reply that
// did not come.
Task<std::optional<List<Ref<PlayerApplyData>>>> UnionClientLogic::GetApplyDatas() {
    if (!InUnion())
        co_return List<Ref<PlayerApplyData>>();
    co_return co_await ToApp(centerServer()).SendR(IUnionCenter::GetApplyDatas).Reply();
}

Task<bool> UnionClientLogic::RequestAgreeApplyToJoinUnion(ObjectNetGuid applyPlyNetID) {
    if (!InUnion() || !Permitted(EUnionOperPermission::ApproveRequestMember))
        co_return false;
    if (!Accepted(co_await ToApp(centerServer())
                      .SendAsync(IUnionCenter::ApproveAgreeApplyPlayerAsync, applyPlyNetID)
                      .Reply()))
        co_return false;
    // The member is added before the events are raised, so windows that redraw on them find the
    // new entry.
    if (selfUnion)
        selfUnion->JoinMember(applyPlyNetID);
    RefreshApplyListAction.Raise();
    RefreshUnionMemberListAction.Raise();
    co_return true;
}

Task<bool> UnionClientLogic::RequestRefuseApplyToJoinUnion(ObjectNetGuid applyPlyNetID) {
    if (!InUnion() || !Permitted(EUnionOperPermission::ApproveRequestMember))
        co_return false;
    if (!Accepted(co_await ToApp(centerServer()).SendR(IUnionCenter::ApproveRefuseApplyPlayer, applyPlyNetID).Reply()))
        co_return false;
    // Membership has not changed, so only the list of applications is refreshed.
    RefreshApplyListAction.Raise();
    co_return true;
}

// Has no InUnion check, so it also works for a player without a guild; the same goes for the
// search. Simples passes a missing reply on as nullopt.
Task<std::optional<List<Ref<UnionSimple>>>> UnionClientLogic::RequestGetRecommandUnions() {
    co_return Simples(co_await ToApp(centerServer()).SendR(IUnionCenter::GetRecommandUnionList).Reply());
}

Task<std::optional<List<Ref<UnionSimple>>>> UnionClientLogic::RequestSearchUnion(std::string searchStr) {
    co_return Simples(co_await ToApp(centerServer()).SendR(IUnionCenter::SearchUnion, searchStr).Reply());
}

// Builds a separate ClientUnion from the reply and leaves selfUnion alone, even when the player
// asks for their own guild. Null means that no details came.
Task<Ref<ClientUnion>> UnionClientLogic::RequestGetUnionDetailData(Guid unionID) {
    const Ref<UnionData> detail = co_await ToApp(centerServer()).SendR(IUnionCenter::GetUnionDetailData, unionID);
    co_return detail ? New<ClientUnion>(*detail) : nullptr;
}

Task<> UnionClientLogic::LookUnionDetail(Guid guid) {
    // Without the details there is no guild to show: an empty window would offer every position's buttons.
    const Ref<ClientUnion> detail = co_await RequestGetUnionDetailData(guid);
    if (!detail)
        co_return;
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(LookUnionInfoUIName);
    // The data can be set only once the window is open, and only if the returned view is of the
    // expected class.
    if (const auto window = As<LookUnionInfoUI>(view))
        window->SetData(detail);
}

Task<Ref<UnionRankingData>> UnionClientLogic::GetUnionRankingList() {
    const Ref<RankingDataResult> reply =
        co_await ranking->Held().Request(ToApp(centerServer()), IUnionCenter::GetUnionRankingList);
    if (!reply)
        co_return nullptr;
    const auto page = New<UnionRankingData>();
    // The list below is read from what ranking holds, not from the reply, so Take must run first.
    // If ranking still has no list, the page carries only the player's own rank.
    ranking->Take(*reply);
    page->myRanking = reply->selfRanking;
    if (ranking->ranking) {
        // Bounded by both the list and the configured limit: with a limit of 50, 30 guilds show 30
        // and 80 show 50. Positions without a record are skipped, so the page may hold fewer.
        const int shown = std::min(ranking->ranking->count(), Values::Get().rankingShowTopCount);
        for (int pos = 0; pos < shown; ++pos) {
            Ref<UnionSimpleData> record;
            if (ranking->ranking->TryGetObjectByPos(pos, record) && record)
                page->allUnions.Add(New<UnionSimple>(*record));
        }
    }
    co_return page;
}

Task<std::optional<PlayerInfoState>> UnionClientLogic::GetPlayerInfo(ObjectNetGuid plyNetID) {
    // Sent to the app named in the player's net ID, not to the guild centre.
    co_return co_await ToApp(plyNetID.app_id)
        .SendAsync(IGameServerForPublic::FindOrLoadPlayerState, plyNetID.guid)
        .Reply();
}

Task<bool> UnionClientLogic::RequestRemoveRedPoint(EUnionRedPointType redPointType) {
    // Tests selfUnion directly rather than through InUnion, so that no tip appears when there is
    // no guild.
    if (!selfUnion)
        co_return false;
    if (!co_await SendR(IUnionServer::ClearRedPoint, redPointType))
        co_return false;
    // Cleared locally only after the server has agreed, so the two sides do not drift apart when
    // the call fails.
    RemoveRedPoint(redPointType);
    co_return true;
}

} // namespace game::guild
