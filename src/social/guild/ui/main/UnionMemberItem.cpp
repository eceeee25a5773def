/*
 * Fills one row of a member list and keeps parts of it current. The list may bind the same row to
 * one member after another, so SetData has to replace what the last one left, including the head
 * widget. Between binds two events of the guild logic reach the row: one can show the contribution
 * sign, the other renews the contribution value, and both act only on the row of the player
 * himself. The head widget made in SetData is kept because OpenPlayerUserMenu opens its menu.
 */
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "economy/profile/api/PlayerWidgets.h"
#include "framework/time/TimeMgr.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "social/guild/Tables.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/model/ClientUnion.h"
#include "social/guild/ui/main/UnionInfoPageUI.h"

namespace game::guild {
namespace {

constexpr int OfflineDays = 3800;
constexpr int OfflineHours = 3801;
constexpr int OfflineMinutes = 3802;
constexpr int JustOffline = 3803;
constexpr int OnlineText = 9608;
constexpr int OfflineText = 9609;
constexpr int GuildMenu = 4;

/// The player's own member of the own guild, if the row belongs to it.
Ref<UnionMember> OwnMemberBesides(const Ref<UnionMember>& rowMember) {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    // Null when the player has no guild or the row's member is not in it, as in a list of some
    // other guild. The test goes by guid, so the row's object need not be the one that the own
    // guild holds.
    if (!logic->selfUnion || !rowMember || !logic->selfUnion->GetUnionMember(rowMember->plyGuid()))
        return nullptr;
    return logic->selfUnion->GetUnionMember(Player::Me()->guid());
}

bool CanCheckContribute(const Ref<UnionMember>& own) {
    // No member, or a position without a table row, counts as no permission.
    const Ref<UnionPosition_ITEM> row = own ? UnionPosition_Table::Find(static_cast<int>(own->position())) : nullptr;
    return row && row->CheckOperPermission(EUnionOperPermission::CheckContribute);
}

} // namespace

void UnionMemberItem::Describe(Class<UnionMemberItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UnionMemberItem::MemberName>();
    c.Field<&UnionMemberItem::OnLineState>();
    c.Field<&UnionMemberItem::MemberPosition>();
    c.Field<&UnionMemberItem::battlevalue>();
    c.Field<&UnionMemberItem::ContributrValue>();
    c.Field<&UnionMemberItem::Head>();
    c.Field<&UnionMemberItem::ContributeValueIcon>();
    c.Field<&UnionMemberItem::contirbuteSign>();
    c.Method<&UnionMemberItem::OpenPlayerUserMenu>();
}

void UnionMemberItem::OnStart() {
    UIItemWidget::OnStart();
    // Added once per row here, before there is any data; ContributeOver therefore has to cope with
    // a row that has no member yet.
    GetPlayerLogic<IUnionClientLogic>()->OnContributeOver.Add<&UnionMemberItem::ContributeOver>(this);
}

void UnionMemberItem::SetData(const Value& value, int) {
    // An empty value or one of another type leaves the row as it was.
    const auto data = value.GetOr<Ref<UnionMemberItemData>>();
    if (!data)
        return;
    unionMember = data->unionMember;
    const Ref<PlayerInfo>& info = data->playerInfoState.info;
    // The guid stands in for the name. With a player record the label is handed to the head widget
    // further down; without one the guid stays.
    SetText(MemberName, Format("{0}", unionMember->plyGuid()));
    ShowOnlineState(data->playerInfoState);
    SetText(MemberPosition, GetPlayerLogic<IUnionClientLogic>()->GetPositionName(unionMember->position()));
    // A player whom the server does not know has no head or battle value, and a row bound before to another member
    // keeps none of his.
    SetText(battlevalue, info ? Format("{0}", info->battleValue) : std::string());
    // Dropped together with the old head, so that OpenPlayerUserMenu cannot reach the widget of
    // the member bound before. For a member without a record it stays null and the menu does not
    // open.
    friendIcon = nullptr;
    if (Head)
        DestroySubTrans(Head, true);
    if (Head && info) {
        using namespace profile;
        friendIcon = PlayerUserClientPlugin::CreatePlayerUserUI(Head, info, PlayerUserUIFlag_All);
        if (friendIcon) {
            friendIcon->SetIconPopMenuLimit(data->headerArea);
            friendIcon->SetAvailableMenu(GuildMenu);
            friendIcon->SetIconWH(Head->size());
            if (MemberName)
                friendIcon->SetNameText(MemberName);
        }
    }
    if (const Ref<UnionMember> own = OwnMemberBesides(unionMember)) {
        if (contirbuteSign) {
            if (!UnionPosition_Table::Find(static_cast<int>(own->position())))
                return;
            // The sign needs both the player's right to check contributions and a contribution by
            // this member today: with the right, a member with TodayContributeNumber 1 shows it
            // and one with 0 does not.
            SetActive(contirbuteSign, CanCheckContribute(own) && unionMember->TodayContributeNumber > 0);
        }
    } else if (const Ref<ClientUnion>& mine = GetPlayerLogic<IUnionClientLogic>()->selfUnion;
               !mine || !mine->GetUnionMember(unionMember->plyGuid())) {
        // The row's member is not in the player's guild, or the player has none, so everything
        // about contribution is hidden.
        SetActive(contirbuteSign, false);
        SetActive(ContributrValue, false);
        SetActive(ContributeValueIcon, false);
    }
    SetText(ContributrValue, unionMember->ContributeValue);
    // SetData runs on every bind. Without the flag each bind would add one more handler to the
    // event.
    if (!listening) {
        GetPlayerLogic<IUnionClientLogic>()->OnUnionDataChanged.Add<&UnionMemberItem::OnUnionDataChanged>(this);
        listening = true;
    }
}

void UnionMemberItem::ShowOnlineState(const PlayerInfoState& state) {
    if (!OnLineState)
        return;
    if (state.isOnLine) {
        SetText(OnLineState, ClientText(OnlineText));
        return;
    }
    // Without the player's record there is no time to count from.
    if (!state.info) {
        SetText(OnLineState, ClientText(OfflineText));
        return;
    }
    // Time since the player was last seen, in whole seconds.
    const int seconds = static_cast<int>((TimeMgr::singleton()->Now() - state.info->lastOffLineTime).totalSeconds());
    int days = 0, hours = 0, minutes = 0, rest = 0;
    TimeTool::SwitchLeftSecondToDHMS(seconds, days, hours, minutes, rest);
    // Only the largest unit that is not zero is shown, the rest is dropped: 7384 seconds are 2
    // hours, 3 minutes and 4 seconds and read as 2 hours. 59 seconds give the text for having just
    // left, and 0 falls through to the plain offline text.
    if (days >= 1)
        SetText(OnLineState, ClientText(OfflineDays, days));
    else if (hours >= 1)
        SetText(OnLineState, ClientText(OfflineHours, hours));
    else if (minutes >= 1)
        SetText(OnLineState, ClientText(OfflineMinutes, minutes));
    else if (rest >= 1)
        SetText(OnLineState, ClientText(JustOffline));
    else
        SetText(OnLineState, ClientText(OfflineText));
}

void UnionMemberItem::ContributeOver() {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    // The event reaches every row, and only the player's own may react.
    if (!unionMember || unionMember->plyGuid() != Player::Me()->guid() || !logic->selfUnion)
        return;
    if (CanCheckContribute(logic->selfUnion->GetUnionMember(Player::Me()->guid())))
        SetActive(contirbuteSign, true);
}

void UnionMemberItem::OnUnionDataChanged() {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    // The value comes from the member in the current own guild and not from the row's reference,
    // which may be an older object for the same guid.
    const Ref<UnionMember> own = logic->selfUnion ? logic->selfUnion->GetUnionMember(Player::Me()->guid()) : nullptr;
    if (own && unionMember && unionMember->plyGuid() == own->plyGuid())
        SetText(ContributrValue, own->ContributeValue);
}

void UnionMemberItem::OpenPlayerUserMenu() {
    // The head widget, its icon and the icon's action can each be missing; the click then does
    // nothing.
    if (!friendIcon)
        return;
    if (const Ref<profile::IPlayerIcon> icon = friendIcon->Icon())
        if (const Action<> open = icon->OpenPlayerUserMenu())
            open();
}

} // namespace game::guild
