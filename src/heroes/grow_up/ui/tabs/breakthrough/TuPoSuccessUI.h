#pragma once

#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/tabs/GrowSuccessUI.h"

namespace game {
class Label;
class UINodeListTween;
} // namespace game

namespace game::hero {
class ISkill;
}

namespace game::grow_up {

/// The pop-up after a star-up ("TuPoSuccessUI"): the hero's art, the level limit and four attributes from the old
/// star to the new, the new star's row and the skill it unlocks. It cannot close during its entrance.
class TuPoSuccessUI final : public GrowSuccessUI {
public:
    static void Describe(Class<TuPoSuccessUI>& c);

    void SetData(const Ref<TuPoSuccessWindowData>& data);
    Task<> RefreshAttr(Ref<hero::IHero> shown, int preStarLevel);
    Task<> CreateSkillGrid(Ref<hero::ISkill> skill, Ref<Node> parent);

    Ref<Node> starContentBg;
    Ref<Node> starContent;
    Ref<UINodeListTween> startNodeListTween;
    Ref<Node> SkillRoot;
    Ref<Node> SkillContent;
    Ref<Label> SkillName;
    Ref<Label> SkillDesc;
    Ref<Node> guide;
    Ref<Node> AdvancedEff;

private:
    void CreateImp() override;
    void OnUpdate() override;
};

} // namespace game::grow_up
