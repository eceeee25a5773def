#pragma once

#include "heroes/grow_up/api/ZongLanTab.h"

namespace game {
class Image;
class Label;
class Slider;
} // namespace game

namespace game::grow_up {

/// The information sub-tab: the hero's names and gender, its relation, the profile that the relation stage unlocks,
/// the keepsakes that belong to it and its head card.
class InformationDetail final : public ZongLanTab {
public:
    static void Describe(Class<InformationDetail>& c);

    void Refresh(int resid) override;
    void Init(int heroID);
    /// Destroys the sub-tab; bound to a close control of a layout, not of this one.
    void ClickClose();

    Ref<Label> heroNameTxt;
    Ref<Label> heroRealNameTxt;
    Ref<Image> sexIcon;
    Ref<Label> relationTxt;
    Ref<Slider> relationSlider;
    Ref<Label> relationNumTxt;
    Ref<Label> relationLvTxt;
    Ref<Image> relationImg;
    Ref<Label> ageTxt;
    Ref<Label> constellationTxt;
    Ref<Label> luckDateTxt;
    Ref<Label> likeGiftTxt;
    Ref<Label> likeFoodTxt;
    Ref<Label> hobbyTxt;
    Ref<Node> xinWuRoot;
    Ref<Node> Root_HeroHeadCard;
};

} // namespace game::grow_up
