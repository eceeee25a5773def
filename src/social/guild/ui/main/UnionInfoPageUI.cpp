/*
 * Shows one guild's details, its members and the buttons the viewer may use, both in the main
 * guild window and in the detail window. ShowUnionDetail stores the guild, and the refresh methods
 * then read from it. While the page is enabled, change events either set a single label, if they
 * concern the guild shown, or run a refresh again. The member list waits for the players' details
 * and replaces its rows only when all have arrived.
 */
#include "social/guild/ui/main/UnionInfoPageUI.h"

#include "shell/player/Player.h"
#include "social/guild/UnionPublicCheckOper.h"
#include "social/guild/Values.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "social/guild/ui/MemberCount.h"
#include "social/guild/ui/main/UnionMainUI.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

constexpr int NeedLevelText = 9605;
constexpr int NeedApproveText = 9606;
constexpr int FreeJoinText = 9607;
constexpr int StageText = 9682;
constexpr int ChairmanCannotLeaveTip = 4233;
constexpr int AskLeave = 4234;

bool Has(EMemberPosition position, EUnionOperPermission permission) {
    return UnionPublicCheckOper::CheckHaveOperUnionPermission(position, permission);
}

/// Online first, then the higher position, then who went offline last.
bool RowsInOrder(const Ref<UnionMemberItemData>& a, const Ref<UnionMemberItemData>& b) {
    if (a->playerInfoState.isOnLine != b->playerInfoState.isOnLine)
        return a->playerInfoState.isOnLine;
    // The smaller enum value goes first, so the order of the values in EMemberPosition decides the
    // order of the rows.
    if (a->unionMember->position() != b->unionMember->position())
        return a->unionMember->position() < b->unionMember->position();
    // The time decides only between members with the same online state and position: of two such
    // offline members, one who left an hour ago comes before one who left last week. A member
    // without info is compared with a default DateTime.
    const DateTime aTime = a->playerInfoState.info ? a->playerInfoState.info->lastOffLineTime : DateTime();
    const DateTime bTime = b->playerInfoState.info ? b->playerInfoState.info->lastOffLineTime : DateTime();
    return aTime > bTime;
}

} // namespace

void UnionInfoPageUI::Describe(Class<UnionInfoPageUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UnionInfoPageUI::UnionLevel>();
    c.Field<&UnionInfoPageUI::UnionName>();
    c.Field<&UnionInfoPageUI::UnionID>();
    c.Field<&UnionInfoPageUI::StageName>();
    c.Field<&UnionInfoPageUI::CurCount>();
    c.Field<&UnionInfoPageUI::MaxCount>();
    c.Field<&UnionInfoPageUI::Notice>();
    c.Field<&UnionInfoPageUI::ApproveType>();
    c.Field<&UnionInfoPageUI::ApplyNeedLevel>();
    c.Field<&UnionInfoPageUI::aLoopList>();
    c.Field<&UnionInfoPageUI::headerAeraRect>();
    c.Field<&UnionInfoPageUI::RankingBtn>();
    c.Field<&UnionInfoPageUI::ExitUnionBtn>();
    c.Field<&UnionInfoPageUI::LookLogBtn>();
    c.Field<&UnionInfoPageUI::ApplyListBtn>();
    c.Field<&UnionInfoPageUI::ModifyUnionBtn>();
    c.Field<&UnionInfoPageUI::ApplyJoinUnionBtn>();
    c.Method<&UnionInfoPageUI::OnClickUnionRankingBtn>();
    c.Method<&UnionInfoPageUI::OnClickUnionLogBtn>();
    c.Method<&UnionInfoPageUI::OnClickLeaveUnionBtn>();
    c.Method<&UnionInfoPageUI::OnClickMemberApplyBtn>();
    c.Method<&UnionInfoPageUI::OnClickUnionInfoChangeBtn>();
    c.Method<&UnionInfoPageUI::OnClickApplyJoinUnionBtn>();
}

void UnionInfoPageUI::OnEnable() {
    UIItemWidget::OnEnable();
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    // The own guild's changes, also while the page shows the own guild in a detail window.
    const auto own = [this] {
        // The guild is looked up when an event arrives and not when the page subscribes, because
        // both the player's guild and the guild shown can change while the page is enabled. The
        // comparison is by guid, so two separate objects for the same guild still match.
        const Ref<ClientUnion>& mine = GetPlayerLogic<IUnionClientLogic>()->selfUnion;
        return mRefUnion && mine && mine->guid() == mRefUnion->guid();
    };
    logic->UnionNameChangedAction.Add(this, [this, own](std::string name) {
        if (own())
            SetUnionName(std::move(name));
    });
    logic->UnionNoticeChangedAction.Add(this, [this, own](std::string notice) {
        if (own())
            SetUnionNotice(std::move(notice));
    });
    logic->UnionApproveTypeChangedAction.Add(this, [this, own](EApproveType type) {
        if (own())
            SetUnionApproveType(type);
    });
    logic->UnionApplyLevelChangedAction.Add(this, [this, own](int level) {
        if (own())
            SetApplyNeedLevel(level);
    });
    // These two need no own() test, since they read everything again from the guild shown. For
    // another guild the permission refresh still matters, as the apply button depends on whether
    // the player has a guild.
    logic->RefreshUnionMemberListAction.Add<&UnionInfoPageUI::RefreshMemberList>(this);
    logic->RefreshUnionPermissionAction.Add<&UnionInfoPageUI::RefreshPermission>(this);
    logic->OnUnionLevelUp.Add(this, [this, own] {
        if (own())
            OnUnionLevelUp();
    });
}

void UnionInfoPageUI::OnDisable() {
    UIItemWidget::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IUnionClientLogic> logic = FindPlayerLogic<IUnionClientLogic>()) {
        // Each action joined in OnEnable is left here. A new subscription needs its line in both
        // places, or the page would be called while disabled and twice after the next enable.
        logic->UnionNameChangedAction.RemoveAll(this);
        logic->UnionNoticeChangedAction.RemoveAll(this);
        logic->UnionApproveTypeChangedAction.RemoveAll(this);
        logic->UnionApplyLevelChangedAction.RemoveAll(this);
        logic->RefreshUnionMemberListAction.RemoveAll(this);
        logic->RefreshUnionPermissionAction.RemoveAll(this);
        logic->OnUnionLevelUp.RemoveAll(this);
    }
}

void UnionInfoPageUI::ShowUnionDetail(const Ref<ClientUnion>& union_, const Ref<UnionMainUI>& mainUI) {
    // Both references are stored before the null test, so a null guild also detaches the page from
    // the previous one. The labels keep their old text, but later events and clicks no longer act
    // on that guild.
    mRefUnion = union_;
    refUnionMainUI = mainUI;
    if (!union_)
        return;
    RefreshUnionInfo();
    RefreshPermission();
    RefreshMemberList();
}

void UnionInfoPageUI::RefreshUnionInfo() {
    if (!mRefUnion)
        return;
    SetText(UnionLevel, mRefUnion->level);
    SetUnionName(mRefUnion->name());
    SetText(UnionID, mRefUnion->numID);
    SetText(StageName, ClientText(StageText));
    SetUnionNotice(mRefUnion->notice);
    SetUnionApproveType(mRefUnion->approveType);
    SetApplyNeedLevel(mRefUnion->applyNeedLevel());
}

// Bases the buttons on the viewer's own membership in the guild shown. For someone who is not a
// member, viewer is null and all the buttons that need a position are hidden.
void UnionInfoPageUI::RefreshPermission() {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    const Ref<UnionMember> viewer = mRefUnion ? mRefUnion->GetUnionMember(Player::Me()->guid()) : nullptr;
    // The default position is just a filler: every test that uses it asks for viewer first.
    const EMemberPosition position = viewer ? viewer->position() : EMemberPosition{};
    using P = EUnionOperPermission;
    ShowRankingBtn(refUnionMainUI.Lock() && viewer);
    ShowExitUnionBtn(viewer && Has(position, P::ExitUnion));
    ShowLookLogBtn(false);
    ShowApplyListBtn(viewer && Has(position, P::ApproveRequestMember));
    // Any one of the three rights is enough to show the button.
    ShowModifyUnionBtn(viewer && (Has(position, P::MofifyUnionName) || Has(position, P::MofifyUnionNotice) ||
                                  Has(position, P::MofifyApproveType)));
    // This asks whether the player has a guild at all, not whether it is this one, so a member of
    // another guild gets no apply button.
    ShowApplyJoinUnionBtn(!logic->selfUnion);
}

// The count is not part of RefreshUnionInfo. It is written after the member rows are in place, and
// again at a level-up, because the level goes into the member count display too.
void UnionInfoPageUI::RefreshUnionMember() {
    if (!mRefUnion)
        return;
    ShowMemberCount(CurCount, MaxCount, mRefUnion->memberNum(), mRefUnion->level);
}

void UnionInfoPageUI::OnUnionLevelUp() {
    RefreshUnionMember();
    if (mRefUnion)
        SetText(UnionLevel, mRefUnion->level);
}

void UnionInfoPageUI::SetUnionName(std::string name) {
    SetText(UnionName, name);
}

void UnionInfoPageUI::SetUnionNotice(std::string notice) {
    SetText(Notice, notice);
}

void UnionInfoPageUI::SetUnionApproveType(EApproveType type) {
    SetText(ApproveType, ClientText(type == EApproveType::NeedApprove ? NeedApproveText : FreeJoinText));
}

void UnionInfoPageUI::SetApplyNeedLevel(int level) {
    SetText(ApplyNeedLevel, ClientText(NeedLevelText, level));
}

void UnionInfoPageUI::OnClickUnionRankingBtn() {
    // The main window is held weakly and may be missing or gone, in which case the click does
    // nothing.
    if (const Ref<UnionMainUI> main = refUnionMainUI.Lock())
        main->ShowPopRankingUI();
}

void UnionInfoPageUI::OnClickUnionLogBtn() {
    UIMgr::singleton()->OpenAsync(LookUnionLogUIName);
}

void UnionInfoPageUI::OnClickLeaveUnionBtn() {
    LeaveAsync();
}

// Looks the viewer up again at the click, since the membership may have changed since the buttons
// were drawn.
Task<> UnionInfoPageUI::LeaveAsync() {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    const Ref<UnionMember> viewer = mRefUnion ? mRefUnion->GetUnionMember(Player::Me()->guid()) : nullptr;
    if (!viewer)
        co_return;
    // A chairman may leave only as the last member: with 2 members the tip appears and nothing is
    // sent, with 1 the question follows.
    if (viewer->position() == EMemberPosition::Chairman && mRefUnion->memberNum() > 1) {
        ShowTip(ChairmanCannotLeaveTip);
        co_return;
    }
    // The setting is in seconds and the question speaks of days, so 172800 is shown as 2. After
    // the wait only the local logic is used, so the request does not depend on the page still
    // being there.
    if (co_await Confirm(AskLeave, Values::Get().exitUnionCoolDownTime / SecondsPerDay))
        logic->RequestExitUnion();
}

void UnionInfoPageUI::OnClickMemberApplyBtn() {
    GetPlayerLogic<IUnionClientLogic>()->RequestRemoveRedPoint(EUnionRedPointType::PlayerApplyToJoinUnion);
    UIMgr::singleton()->OpenAsync(ApplyJoinUnionUIName);
}

void UnionInfoPageUI::OnClickUnionInfoChangeBtn() {
    UIMgr::singleton()->OpenAsync(UnionInfoChangeUIName);
}

Task<> UnionInfoPageUI::OnClickApplyJoinUnionBtn() {
    if (mRefUnion)
        co_await GetPlayerLogic<IUnionClientLogic>()->RequestApplyToJoinUnion(mRefUnion);
}

// Collects the rows in a local list and hands them over in one go, so the visible list never shows
// a half-finished state.
Task<> UnionInfoPageUI::RefreshMemberListAsync() {
    if (!mRefUnion)
        co_return;
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    const List<Ref<UnionMember>> members = mRefUnion->GetAllUnionMembers();
    List<Task<std::optional<PlayerInfoState>>> pending;
    // All the requests are made before the first wait, so the answers can come in side by side
    // instead of one after the other. The task at place n belongs to the member at place n, and
    // the loop below relies on that.
    for (const Ref<UnionMember>& member : members)
        pending.Add(logic->GetPlayerInfo(member->plyNetID));
    List<Ref<UnionMemberItemData>> rows;
    for (int n = 0; n < members.Count(); ++n) {
        const std::optional<PlayerInfoState> state = co_await pending[n];
        // One member unanswered, and the list keeps the rows it had.
        if (!state)
            co_return;
        const auto row = New<UnionMemberItemData>();
        row->unionMember = members[n];
        row->playerInfoState = *state;
        row->headerArea = headerAeraRect;
        rows.Add(row);
    }
    // The page may have been destroyed during the waits, and its list and labels must then be left
    // alone.
    if (IsDestroyed())
        co_return;
    rows.Sort(&RowsInOrder);
    if (aLoopList)
        aLoopList->SetData(rows, true);
    RefreshUnionMember();
}

} // namespace game::guild
