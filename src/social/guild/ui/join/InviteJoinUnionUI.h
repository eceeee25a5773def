#pragma once

#include "records/guild/UnionData.h"
#include "ui/windows/View.h"

namespace game {
class Label;
}

namespace game::guild {

/// One invitation: who invited, the guild, and the answer buttons or the mark of its state.
class InviteJoinUnionItem final : public UIItemWidget {
public:
    static void Describe(Class<InviteJoinUnionItem>& c);

    Task<> SetData(Ref<InviteUnionInfo> info);
    void RefreshState();
    Task<> OnClickAgreeBtn();
    Task<> OnClickRefuseBtn();

private:
    Ref<Label> InviteName;
    Ref<Label> UnionName;
    Ref<Node> State;
    Ref<Node> AgreeBtn;
    Ref<Node> RefuseBtn;
    Ref<Node> Invalid;
    Ref<InviteUnionInfo> inviteUnionInfo;
};

/// The invitations of one day.
class InviteJoinUnionDateItem final : public UIItemWidget {
public:
    static void Describe(Class<InviteJoinUnionDateItem>& c);

    void SetData(const List<Ref<InviteUnionInfo>>& list);

private:
    Ref<Label> time;
    Ref<Node> content;
};

/// The invitations the player received, by day, the newest first.
class InviteJoinUnionUI final : public View {
public:
    static void Describe(Class<InviteJoinUnionUI>& c);

    void RefreshInviteList();
    void OnClickCloseBtn();

private:
    void CreateImp() override { RefreshInviteList(); }
    void CreateImp(const Value&) override { RefreshInviteList(); }

    Ref<Node> content;
    Ref<Node> noHaveGo;
};

} // namespace game::guild
