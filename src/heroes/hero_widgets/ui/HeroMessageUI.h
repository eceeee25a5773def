/*
 * Declares the window whose labels Init fills from a hero; nothing refreshes them afterwards, so a
 * change in the hero shows after the next Init.
 */
#pragma once

#include "engine/input/PointerEvents.h"
#include "heroes/hero/api/IHero.h"
#include "ui/windows/View.h"

namespace game::hero_widgets {

/// A hero's job, growth values and skills; any touch closes it.
class HeroMessageUI final : public View, public IPointerClickHandler {
public:
    static void Describe(Class<HeroMessageUI>& c);

    // A null hero leaves the labels as they were.
    void Init(const Ref<hero::IHero>& hero);

    void OnPointerClick(const PointerEvent& event) override;

    Ref<Label> CareerType;
    Ref<Label> lifeGrow;
    Ref<Label> physicsAtttackGrow;
    Ref<Label> magicAttackGrow;
    Ref<Label> physicsDefenseGrow;
    Ref<Label> magicDefenseGrow;
    Ref<Label> skill1;
    Ref<Label> skill2;
    Ref<Label> otherSkill;
    Ref<Image> heroModel;
};

} // namespace game::hero_widgets
