#pragma once

#include "records/player/PlayerInfo.h"
#include "ui/widgets/lists/ILoopItem.h"
#include "ui/windows/View.h"

namespace game {
class ALoopList;
class Label;
} // namespace game

namespace game::guild {

class ApplyJoinUnionOfMemberItemData final : public Object {
public:
    PlayerInfoState playerInfoState;
    Ref<Node> rectTransform;
};

/// One applicant, with agree and refuse buttons.
class ApplyJoinUnionOfMemberItem final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<ApplyJoinUnionOfMemberItem>& c);

    void SetData(const Value& data, int index) override;
    Task<> OnClickAgreeBtn();
    Task<> OnClickRefuseBtn();

private:
    Ref<Label> PlayerName;
    Ref<Label> OnLineState;
    Ref<Node> Head;
    PlayerInfoState playerInfoState;
};

/// The players who applied to the own guild. It rebuilds on every change of the list.
class ApplyJoinUnionUI final : public View {
public:
    static void Describe(Class<ApplyJoinUnionUI>& c);

    void Refresh() { RefreshAsync(); }
    void OnClickCloseBtn();

private:
    void CreateImp() override { Refresh(); }
    void CreateImp(const Value&) override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    Task<> RefreshAsync();

    Ref<Node> NoHaveGo;
    Ref<ALoopList> aLoopList;
    Ref<Node> rectTransform;
};

} // namespace game::guild
