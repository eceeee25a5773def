#pragma once

#include "base/Callback.h"
#include "heroes/weapons/WeaponRecords.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Canvas;
class ImgBindStringID;
} // namespace game

namespace game::weapon {

/// The icon of one weapon skill. A tap opens the skill's floating tip, then tells the owner.
class SkillSmallItemUI final : public UIItemWidget {
public:
    static void Describe(Class<SkillSmallItemUI>& c);

    void InitOrRefresh(const Ref<WeaponSkillData>& skillData, Action<const Ref<SkillSmallItemUI>&> callback);
    void OnClick();
    const Ref<WeaponSkillData>& refSkillData() const { return mRefSkillData; }
    /// Its own rectangle, and the root canvas of the window that holds it; each looked up once.
    Ref<Node> rect();
    Ref<Canvas> canvas();

    Ref<ImgBindStringID> m_bg;
    Ref<Image> skillIcon;
    Ref<Label> levelText;
    Ref<Label> nameText;
    /// Never grey, and its tip marks no level.
    bool noChooseTip = false;
    Action<const Ref<SkillSmallItemUI>&> onClickCB;

private:
    Ref<WeaponSkillData> mRefSkillData;
    Weak<Node> _rect;
    Weak<Canvas> _canvas;
};

} // namespace game::weapon
