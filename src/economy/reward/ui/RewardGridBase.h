#pragma once

#include "economy/reward/api/IRewardGrid.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class UIEffect;
}

namespace game::reward {

/// What the box and the plain icon share: a picture on a board, a count and the two shines.
class RewardGridBase : public UIItemWidget, public IRewardGrid {
public:
    static void Describe(Class<RewardGridBase>& c);

    Ref<Node> GetTransform() const override { return node(); }
    void Destory() override { Destroy(); }
    void SetPos(Vector2 pos) override;
    void SetWH(Vector2 wh) override { node()->SetSizeDelta(wh); }
    void SetScale(Vector2 scale) override;

    int Count() const override { return _count; }
    void ShowCount(int count) override;
    void ShowBg(bool show) override { SetActive(objBg, show); }
    void ShowBoard(bool show) override { SetActive(objBoard, show); }
    void ShowGetRewardEff(Action<> endEffEvent) override;
    void ShowCanGetRewardEff(bool show, int depth) override;

    // Neither cell has a use for these.
    void SetCountVisible(bool) override {}
    void SetRectBoardVisible(bool) override {}
    void SetIconTip(const std::string&) override {}

protected:
    Ref<Image> icon;
    Ref<Label> countTxt;

private:
    Ref<Node> objBg;
    Ref<Node> objBoard;
    Ref<UIEffect> canGetRewardEff;
    int _count = 1;
};

} // namespace game::reward
