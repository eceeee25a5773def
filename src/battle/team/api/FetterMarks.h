#pragma once

// The fetter marks over a formation: one icon strip per slot, which the editors fill after every change with the
// fetters that the slot's hero forms in the team. Made from "UI/Team/Team_Connection"; its anchors are also where game
// modes put things of their own over the slots.

#include "ui/core/UIItemWidget.h"

namespace game {
class Image;
}

namespace game::team {

/// The icons of one slot's fetters.
class TeamJiBanEffectUI final : public UIItemWidget {
public:
    static void Describe(Class<TeamJiBanEffectUI>& c);

    /// Fetter skill ids; more than there are icons changes nothing.
    void ShowEffect(const List<int>* skills);
    void ClearEffect();

    List<Ref<Image>> effects;
};

class TeamJiBanShowUI final : public UIItemWidget {
public:
    static void Describe(Class<TeamJiBanShowUI>& c);

    /// Nothing for an empty list or a slot without a strip.
    void ShowJiBanEffect(int pos, const List<int>& jiBanIDs);
    void ClearEffectUI(int i);
    void ClearAllEffectsUI();
    void InitEffects();
    /// One anchor per slot.
    const List<Ref<Node>>& HeadObjRoot() const { return EffectsRoot; }

    List<Ref<Node>> EffectsRoot;
    List<Ref<Node>> LianXieTip;
    List<Ref<TeamJiBanEffectUI>> EffectsUI;

private:
    void OnCreate() override;
};

} // namespace game::team
