#pragma once

#include "engine/input/PointerEvents.h"
#include "heroes/hero/api/HeroData.h"
#include "heroes/hero_widgets/api/ISkillGrid.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Canvas;
}

namespace game::hero_widgets {

/// The icon of one hero skill; a touch opens "HeroSkillGridTip" beside it, or a floating note when the skill has no
/// battle data or texts.
class SkillGrid final : public UIItemWidget, public ISkillGrid, public IPointerClickHandler {
public:
    static void Describe(Class<SkillGrid>& c);

    void SetData(const Ref<hero::ISkill>& data) override;
    Ref<hero::ISkill> GetData() const { return IData; }
    void SetTipsVisible(bool b) override { bTipsVisible = b; }
    void SetLock(bool b) override;
    void SetLocateTarget(const Ref<Node>& target) override { locateLarget = target; }
    void SetPos(Vector2 pos) override;
    /// Scales both axes by the requested width; the height is not used.
    void SetWH(Vector2 wh) override;
    void SetScale(Vector2 scale) override;

    void OnPointerClick(const PointerEvent& event) override;
    void ClickFunc();

    /// Whether the skill has both its battle data and its texts.
    static bool HasSkill(int skillID);

    Ref<Image> icon;
    Ref<Node> lockObj;
    Ref<Node> rect;
    Ref<Canvas> canvas;
    Ref<hero::ISkill> IData;
    bool bTipsVisible = true;
    Ref<Node> locateLarget;

private:
    void OnStart() override;
};

} // namespace game::hero_widgets
