#pragma once

// The breakthrough tab of the grow-up window: the current and next star, the next star's limit and attributes, the
// next skill a star unlocks, the fragments and gold it costs. Its button asks for the star; the answer opens
// "TuPoSuccessUI".

#include "heroes/grow_up/ui/tabs/GrowStepDetail.h"

namespace game {
class Image;
class Label;
class Slider;
} // namespace game

namespace game::hero {
class ISkill;
struct rising_ITEM;
} // namespace game::hero

namespace game::hero_widgets {
class IHeroStarGroup;
}

namespace game::grow_up {

class TuPoDetail final : public GrowStepDetail {
public:
    static void Describe(Class<TuPoDetail>& c);

    void Open() override;
    void Refresh(int resid, bool change) override;

    Task<> TuPoClick();
    void RefreshAttr();
    void InitGoodsList(int nextStar);
    Task<> CreateSkillGrid(Ref<hero::ISkill> skill, Ref<Node> parent);
    /// The star table that the rule pop-up adds below its text.
    List<Ref<Node>> CreateRegularRoot();
    /// A new star opens "TuPoSuccessUI".
    void TuPoNotify(hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>& heroPublic,
                    const Ref<hero::HeroSynBaseData>& value);

    Ref<Node> SkillContent;
    Ref<Label> SkillName;
    Ref<Label> SkillDesc;
    Ref<Node> MaxText;
    Ref<Node> ConsumerObj;
    Ref<Node> GoodsContent;
    Ref<Node> curStarTrans;
    Ref<Node> nextStarTrans;
    Ref<hero_widgets::IHeroStarGroup> curHeroStarGroup;
    Ref<hero_widgets::IHeroStarGroup> nextHeroStarGroup;
    Ref<Label> itemNameText;
    Ref<Label> itemCountText;
    Ref<Slider> slide;
    Ref<Node> starObj;
    Ref<Image> StarImage;
    Ref<Node> skillGridPos;
    Ref<Node> tuPoImg;
    Ref<Node> tuPoEffEct;
    List<int> preLockSkillList;
    float curStarsPosX = -160.16f;

private:
    void OnCreate() override;
    void Notify(hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>& heroPublic,
                const Ref<hero::HeroSynBaseData>& value) override {
        TuPoNotify(flag, heroPublic, value);
    }
};

/// The table of every star and its level limit, below the breakthrough's rule text.
class TuPoRegularChildRootUI final : public UIItemWidget {
public:
    static void Describe(Class<TuPoRegularChildRootUI>& c);
    void Init();

    Ref<Node> itemRoot;
};

class TuPoRegularItemUI final : public UIItemWidget {
public:
    static void Describe(Class<TuPoRegularItemUI>& c);
    void SetData(const hero::rising_ITEM& row);

    Ref<Node> starRoot;
    Ref<Label> levelTxt;
};

} // namespace game::grow_up
