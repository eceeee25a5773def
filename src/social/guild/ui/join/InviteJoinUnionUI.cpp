/*
 * Shows the received invitations by day and sends the player's answers. RefreshInviteList groups
 * them and makes one date item for each day, which in turn makes a row for each of its
 * invitations. A row keeps its invitation record, picks its buttons or marks from the record's
 * state, and reads that state again once an answer has gone through.
 */
#include "social/guild/ui/join/InviteJoinUnionUI.h"

#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

constexpr int DayText = 9610;
constexpr const char* DayPath = "UI/Union/InviteJoinUnionDateItem";
constexpr const char* RowPath = "UI/Union/InviteJoinUnionItem";

// Drops the time of day, so invitations of 09:15 and 21:40 on one day give the same text. That
// text is both the group key and the date in the heading.
std::string DayOf(const Ref<InviteUnionInfo>& invite) {
    return Format("{0:yyyy-MM-dd}", invite->inviteTime);
}

} // namespace

void InviteJoinUnionItem::Describe(Class<InviteJoinUnionItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&InviteJoinUnionItem::InviteName>();
    c.Field<&InviteJoinUnionItem::UnionName>();
    c.Field<&InviteJoinUnionItem::State>();
    c.Field<&InviteJoinUnionItem::AgreeBtn>();
    c.Field<&InviteJoinUnionItem::RefuseBtn>();
    c.Field<&InviteJoinUnionItem::Invalid>();
    c.Method<&InviteJoinUnionItem::OnClickAgreeBtn>();
    c.Method<&InviteJoinUnionItem::OnClickRefuseBtn>();
}

// The record comes by value because the coroutine can outlive the caller's lists while it waits
// for the name. It is stored before the wait, so a click in the meantime already has its
// invitation.
Task<> InviteJoinUnionItem::SetData(Ref<InviteUnionInfo> info) {
    inviteUnionInfo = info;
    if (InviteName) {
        // Without an answer the inviter's name stays empty, and the row still shows the guild and its buttons.
        const std::optional<PlayerInfoState> inviter =
            co_await GetPlayerLogic<IUnionClientLogic>()->GetPlayerInfo(info->inviterNetID);
        if (IsDestroyed())
            co_return;
        SetText(InviteName, inviter && inviter->info ? inviter->info->name.str() : std::string());
    }
    SetText(UnionName, info->simpleUnion ? info->simpleUnion->name.str() : std::string());
    RefreshState();
}

// The row does not set the state itself but shows what the record holds. A state other than the
// three tested here hides all four nodes.
void InviteJoinUnionItem::RefreshState() {
    if (!inviteUnionInfo)
        return;
    const InviteInfoState state = inviteUnionInfo->state;
    SetActive(State, state == InviteInfoState::AlreadyRefused);
    SetActive(AgreeBtn, state == InviteInfoState::NotAnswer);
    SetActive(RefuseBtn, state == InviteInfoState::NotAnswer);
    SetActive(Invalid, state == InviteInfoState::Invalid);
}

Task<> InviteJoinUnionItem::OnClickAgreeBtn() {
    if (!inviteUnionInfo)
        co_return;
    // Success closes the whole window, and this row may go with it, hence the check before it is
    // drawn again. After a failure the window stays and the row shows the record's present state.
    if (co_await GetPlayerLogic<IUnionClientLogic>()->RequestAgreeInvite(inviteUnionInfo->guid))
        UIMgr::singleton()->Close(InviteJoinUnionUIName);
    if (!IsDestroyed())
        RefreshState();
}

Task<> InviteJoinUnionItem::OnClickRefuseBtn() {
    if (!inviteUnionInfo || !co_await GetPlayerLogic<IUnionClientLogic>()->RequestRefuseInvite(inviteUnionInfo->guid))
        co_return;
    if (!IsDestroyed())
        RefreshState();
    MyLog::Log("拒绝加入公会成功！");
}

void InviteJoinUnionDateItem::Describe(Class<InviteJoinUnionDateItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&InviteJoinUnionDateItem::time>();
    c.Field<&InviteJoinUnionDateItem::content>();
}

void InviteJoinUnionDateItem::SetData(const List<Ref<InviteUnionInfo>>& list) {
    if (list.IsEmpty())
        return;
    // The first entry can speak for the whole list, because RefreshInviteList puts only
    // invitations with the same day text together.
    SetText(time, ClientText(DayText, DayOf(list[0])));
    if (!content)
        return;
    for (const Ref<InviteUnionInfo>& invite : list)
        if (const Ref<Node> made = AddGameInstance(RowPath, content))
            if (const Ref<InviteJoinUnionItem> row = made->Get<InviteJoinUnionItem>())
                row->SetData(invite);
}

void InviteJoinUnionUI::Describe(Class<InviteJoinUnionUI>& c) {
    c.Base<View>();
    c.Field<&InviteJoinUnionUI::content>();
    c.Field<&InviteJoinUnionUI::noHaveGo>();
    c.Method<&InviteJoinUnionUI::OnClickCloseBtn>();
}

void InviteJoinUnionUI::RefreshInviteList() {
    if (!content)
        return;
    // The old items go first, or a second refresh would add the same days again below them.
    DestroySubTrans(content, true);
    const List<Ref<InviteUnionInfo>> invites = GetPlayerLogic<IUnionClientLogic>()->GetAllInviteInfos();
    List<std::pair<std::string, List<Ref<InviteUnionInfo>>>> days;
    for (const Ref<InviteUnionInfo>& invite : invites) {
        const std::string day = DayOf(invite);
        // Days keep the order in which they first appear: invitations of Monday, Sunday and Monday
        // give Monday with two and Sunday with one. Nothing is sorted here, so the order comes
        // from GetAllInviteInfos.
        const int found = days.FindIndex([&](const auto& group) { return group.first == day; });
        if (found < 0)
            days.Add({day, {invite}});
        else
            days[found].second.Add(invite);
    }
    for (const auto& [day, group] : days)
        if (const Ref<Node> made = AddGameInstance(DayPath, content))
            if (const Ref<InviteJoinUnionDateItem> item = made->Get<InviteJoinUnionDateItem>())
                item->SetData(group);
    SetActive(noHaveGo, invites.IsEmpty());
}

void InviteJoinUnionUI::OnClickCloseBtn() {
    UIMgr::singleton()->Close(InviteJoinUnionUIName);
}

} // namespace game::guild
