#pragma once

// What the breakthrough and awakening tabs share: the rows of bonuses before and after the step, the line naming the
// level the step needs, the button that stays grey until the step can be taken, the gold it costs, and the hero
// events that refresh the tab or open its pop-up.

#include "heroes/grow_up/api/MenuDetail.h"
#include "records/hero/HeroChange.h"
#include "records/hero/HeroSynData.h"

namespace game {
class Label;
} // namespace game

namespace game::hero {
class Tables;
struct hero_lv_ITEM;
} // namespace game::hero

namespace game::hero_widgets {
class IShuXingUpItem;
}

namespace game::grow_up {

class GrowStepDetail : public MenuDetail {
public:
    static void Describe(Class<GrowStepDetail>& c);

    void GetRelationRewardResult(bool isSuc);

    Ref<Node> AttrTrans;
    Ref<Node> InfoObj;
    Ref<Node> TipsObj;
    Ref<Label> Tips;
    Ref<Node> BtnObj;
    Ref<Node> chargeGo;
    Ref<Label> chargeGold;

protected:
    /// What a change of a hero means to the tab.
    virtual void Notify(hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>& heroPublic,
                        const Ref<hero::HeroSynBaseData>& value) = 0;

    /// Hides the needed level while the row of the hero's level allows the step (`step` below the row's `cap`);
    /// otherwise names, in client string `line`, the lowest level whose row allows `nextStep`.
    void ShowLevelNeeded(int level, int step, int hero::hero_lv_ITEM::* cap, int nextStep,
                         Ref<hero::hero_lv_ITEM> (hero::Tables::*lowestLevel)(int), int line, const char* missing);
    /// The button grey, and its effect shown, by whether the step can be taken.
    void ShowReady(bool ready, const Ref<Node>& readyEffect);
    /// Empties the bonus rows.
    void ClearRows();
    /// One more bonus row.
    Ref<hero_widgets::IShuXingUpItem> AddRow();
    static void MoveX(const Ref<Node>& node, float x);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHeroChanged(hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>& heroPublic,
                       const Ref<hero::HeroSynBaseData>& value) {
        Notify(flag, heroPublic, value);
    }
};

} // namespace game::grow_up
