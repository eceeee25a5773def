#pragma once

#include "economy/privilege/api/IPrivilegeLogic.h"
#include "engine/input/PointerEvents.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/ComplexView.h"

namespace game::privilege {

/// The icon cell of one privilege, as reward pop-ups, the hub's list and the buy window show it.
class privilegeGrid final : public UIItemWidget, public IPrivilegeGrid, public IPointerClickHandler {
public:
    static void Describe(Class<privilegeGrid>& c);

    void SetData(int templateId) override;
    int Count() const override { return 1; }
    void SetPos(Vector2 p) override;
    void SetWH(Vector2 s) override;
    void SetScale(Vector2 s) override;
    void SetRectBoardVisible(bool visible) override { game::SetActive(board, visible); }
    void OnlyShowIcon() override;
    void SetCountVisible(bool) override {}
    void SetIconTip(const std::string&) override {}
    void SetCountText(const std::string&) override {}
    Ref<Node> GetChildItemRoot() const override { return nullptr; }
    Ref<Node> GetTransform() const override { return node(); }
    void OnPointerClick(const PointerEvent& event) override;

    Ref<Image> icon;
    Ref<Node> board;
    int mTeamplateId = 0;

protected:
    void OnCreate() override;
};

/// A page of a composite activity view that only offers a root for items.
class privilegeRewardActivityUI final : public ComplexChildWidget {
public:
    static void Describe(Class<privilegeRewardActivityUI>& c);

    Ref<Node> ItemRoot;
};

} // namespace game::privilege
