#pragma once

#include "records/guild/Enums.h"
#include "records/player/PlayerInfo.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {
class ALoopList;
class Label;
} // namespace game
namespace game::profile {
class IPlayerUserUI;
}

namespace game::guild {

class ClientUnion;
class UnionMainUI;
class UnionMember;

/// One row of the member list.
class UnionMemberItemData final : public Object {
public:
    Ref<UnionMember> unionMember;
    PlayerInfoState playerInfoState;
    Ref<Node> headerArea;
};

/// A member: head, name, online state, position, battle value, and in the own guild the contribution.
class UnionMemberItem final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<UnionMemberItem>& c);

    void SetData(const Value& data, int index) override;
    void ContributeOver();
    void OnUnionDataChanged();
    void OpenPlayerUserMenu();

private:
    void OnStart() override;
    void ShowOnlineState(const PlayerInfoState& state);

    Ref<Label> MemberName;
    Ref<Label> OnLineState;
    Ref<Label> MemberPosition;
    Ref<Label> battlevalue;
    Ref<Label> ContributrValue;
    Ref<Node> Head;
    Ref<Node> ContributeValueIcon;
    Ref<Node> contirbuteSign;
    Ref<profile::IPlayerUserUI> friendIcon;
    Ref<UnionMember> unionMember;
    bool listening = false;
};

/// A guild's name, number, level, members and cap, notice and admission rule, the buttons that the player's position
/// allows, and the member list. The own guild's page in the guild window, and the content of the detail window.
class UnionInfoPageUI final : public UIItemWidget {
public:
    static void Describe(Class<UnionInfoPageUI>& c);

    /// Null shows nothing more.
    void ShowUnionDetail(const Ref<ClientUnion>& union_, const Ref<UnionMainUI>& mainUI);
    void RefreshUnionInfo();
    void RefreshPermission();
    void RefreshMemberList() { RefreshMemberListAsync(); }
    void RefreshUnionMember();
    void OnUnionLevelUp();
    void SetUnionName(std::string name);
    void SetUnionNotice(std::string notice);
    void SetUnionApproveType(EApproveType type);
    void SetApplyNeedLevel(int level);
    void ShowRankingBtn(bool show) { SetActive(RankingBtn, show); }
    void ShowExitUnionBtn(bool show) { SetActive(ExitUnionBtn, show); }
    void ShowLookLogBtn(bool show) { SetActive(LookLogBtn, show); }
    void ShowApplyListBtn(bool show) { SetActive(ApplyListBtn, show); }
    void ShowModifyUnionBtn(bool show) { SetActive(ModifyUnionBtn, show); }
    void ShowApplyJoinUnionBtn(bool show) { SetActive(ApplyJoinUnionBtn, show); }
    void OnClickUnionRankingBtn();
    void OnClickUnionLogBtn();
    void OnClickLeaveUnionBtn();
    void OnClickMemberApplyBtn();
    void OnClickUnionInfoChangeBtn();
    Task<> OnClickApplyJoinUnionBtn();

    const Ref<ClientUnion>& refUnion() const { return mRefUnion; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> RefreshMemberListAsync();
    Task<> LeaveAsync();

    Ref<Label> UnionLevel;
    Ref<Label> UnionName;
    Ref<Label> UnionID;
    Ref<Label> StageName;
    Ref<Label> CurCount;
    Ref<Label> MaxCount;
    Ref<Label> Notice;
    Ref<Label> ApproveType;
    Ref<Label> ApplyNeedLevel;
    Ref<ALoopList> aLoopList;
    Ref<Node> headerAeraRect;
    Ref<Node> RankingBtn;
    Ref<Node> ExitUnionBtn;
    Ref<Node> LookLogBtn;
    Ref<Node> ApplyListBtn;
    Ref<Node> ModifyUnionBtn;
    Ref<Node> ApplyJoinUnionBtn;
    Ref<ClientUnion> mRefUnion;
    Weak<UnionMainUI> refUnionMainUI;
};

} // namespace game::guild
