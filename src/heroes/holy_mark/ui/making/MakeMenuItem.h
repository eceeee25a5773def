/*
 * Declares the ring's mode item, which holds its type and level and the nodes it switches as it is
 * refreshed, selected or moved in depth.
 */
#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {
class Image;
class UINodeBaseTween;
} // namespace game

namespace game::holy_mark {

/// One mode of the ring: "UI/HolyMark/MakeMenuItem".
class MakeMenuItem final : public UIItemWidget {
public:
    static void Describe(Class<MakeMenuItem>& c);

    void Init(int type, int lv);
    void Refresh();
    void Refresh(int lv);
    void SetSelect(bool check);
    void ShowEff();
    void HideEff();
    void SetEffectDepth(int depth);
    void RunTween();
    void RefreshCanMakeEff(int lv);
    void MakeHolyMarkSucc();

    Ref<Image> icon;
    Ref<Image> bg;
    // Both alphas run from 0 to 255; SetSelect divides them.
    float selectA = 255;
    float noSelectA = 198;
    Ref<UINodeBaseTween> fadeInTween;
    Ref<UINodeBaseTween> fadeOutTween;
    Ref<Node> animator;
    int mType = 0;
    int mMaxLv = 0;
    // The level last drawn, which Refresh() compares with mMaxLv.
    int mCurLv = 0;
    Ref<Node> canMarkEffGo;
    Ref<Node> effGO;
    int effDepth = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game::holy_mark
