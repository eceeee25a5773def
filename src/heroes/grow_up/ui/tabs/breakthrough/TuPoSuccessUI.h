#pragma once

#include "heroes/grow_up/api/Windows.h"
#include "ui/windows/View.h"

namespace game {
class IBubbleTip;
class IEventHandle;
class Label;
class UINodeBaseTween;
class UINodeListTween;
} // namespace game

namespace game::hero {
class IHero;
class ISkill;
} // namespace game::hero

namespace game::grow_up {

/// The pop-up after a star-up ("TuPoSuccessUI"): the hero's art, the level limit and four attributes from the old
/// star to the new, the new star's row and the skill it unlocks. It cannot close during its entrance.
class TuPoSuccessUI final : public View {
public:
    static void Describe(Class<TuPoSuccessUI>& c);

    void SetData(const Ref<TuPoSuccessWindowData>& data);
    Task<> RefreshAttr(Ref<hero::IHero> shown, int preStarLevel);
    void ShowTalk(const Ref<Node>& tween);
    Task<> CreateSkillGrid(Ref<hero::ISkill> skill, Ref<Node> parent);
    /// Ignored during the entrance; then shows the battle-value change and closes.
    void Close() override;

    Ref<Node> AttrTrans;
    Ref<Node> playerRoot;
    Ref<Node> starContentBg;
    Ref<Node> starContent;
    Ref<UINodeListTween> startNodeListTween;
    Ref<Node> SkillRoot;
    Ref<Node> SkillContent;
    Ref<Label> SkillName;
    Ref<Label> SkillDesc;
    Ref<Node> guide;
    Ref<Node> AdvancedEff;
    Ref<UINodeBaseTween> nodeListTween;
    Ref<UINodeBaseTween> attrTween;
    Ref<Node> playerTalkRoot;

    Ref<hero::IHero> hero;
    Ref<IEventHandle> closeBubbleEvent;

private:
    void CreateImp() override;
    void OnUpdate() override;
    void DestroyImp() override;

    Ref<IBubbleTip> bubble;
};

} // namespace game::grow_up
