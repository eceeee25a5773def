#pragma once

// The card that the battle HUD shows for one slot: the fighter's portrait and frame, HP and MP bars with trailing
// bars, the MP separators and multiple, an HP tag, a glow while the ultimate is ready and, in the front row, one row of
// buffs and one of bad buffs. The HUD binds a fighter to it every frame; a fighter that dies turns it grey until a
// living one is bound again. A press and a release are announced with the bound fighter.

#include "base/Callback.h"
#include "base/Event.h"
#include "base/List.h"
#include "engine/scene/Component.h"

namespace game {
class FollowSlider;
class Image;
class Label;
class Slider;
class SpliteImg;
class Tween;
} // namespace game

namespace game::stage {
class Role;
}

namespace game::hud {

class BattleHead final : public Component {
public:
    static constexpr const char* Template = "UI/Battles/BattleHead";
    static constexpr float ParkedScale = 0.55f;

    static void Describe(Class<BattleHead>& c);

    /// `zs`: the fighter is dead.
    void BindRole(const Ref<stage::Role>& r, bool zs);
    /// The empty-slot look of a large (front-row) or small slot; `pt` is the camp.
    void ShowEmpty(bool showBig, int pt);
    void InitData() { HaveRole(false); }
    void HaveRole(bool b);
    void UpdateMsg();
    /// Glides to a new parent, and parks there at ParkedScale.
    void MoveParent(const Ref<Node>& p, Action<const Ref<BattleHead>&> completion = {});

    void DownFunc();
    void UpFunc();

    const Ref<stage::Role>& role() const { return m_role; }
    bool gray() const { return isGray; }
    bool haveRole() const { return _haveRole; }
    bool moving() const { return static_cast<bool>(_moveTween); }
    const Ref<Slider>& hpBar() const { return m_hp; }
    const Ref<Slider>& mpBar() const { return m_mp; }
    const Ref<Label>& mpMultiple() const { return m_mpScaleText; }
    /// The buff rows of the side that the slot's camp uses.
    Ref<Node> FirstRow() const;
    Ref<Node> SecondRow() const;

    Event<const Ref<stage::Role>&> downAction{this};
    Event<const Ref<stage::Role>&> upAction{this};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void ShowRows(bool show);
    void LoadPictures();

    List<Ref<Image>> m_heads;
    List<Ref<Image>> m_qualitys;
    Ref<Slider> m_hp;
    Ref<Slider> m_mp;
    Ref<Node> big;
    Ref<Node> small;
    Ref<Node> bigBg;
    Ref<Node> smallBg;
    Ref<stage::Role> m_role;
    Ref<FollowSlider> followHP;
    Ref<FollowSlider> followMP;
    float m_effectTime = 0.4f;
    Ref<Node> m_buffParentRight;
    Ref<Node> m_buffParentLeft;
    Ref<Node> m_buffParentRight2;
    Ref<Node> m_buffParentLeft2;
    Ref<Node> myTransform;
    Ref<Node> bigEffect;
    Ref<Node> smallEffect;
    Ref<Label> m_hpTagTxt;
    List<Ref<Label>> m_noRoleTexts;
    Ref<Label> m_mpScaleText;
    Ref<SpliteImg> spliteImg;
    int posType = 1;
    bool _haveRole = false;
    bool isGray = false;
    Weak<Node> _moveParent;
    Ref<Tween> _moveTween;
};

} // namespace game::hud
