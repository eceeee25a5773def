#pragma once

#include "heroes/hero/api/IHero.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
class UINodeNumberRunTween;
} // namespace game

namespace game::grow_up {

/// One attribute row of the attributes tab ("UI/Hero/ShuXingItem"): a plain row shows the final value, a growth row
/// the percent of quality and star, a base row the card's own value.
class ShuXingItem final : public UIItemWidget {
public:
    static void Describe(Class<ShuXingItem>& c);

    void Init(battle::ProType type, bool bCardInfo, bool bBaseAttr);
    void Refresh(int heroID, const Ref<hero::IHero>& hero, bool isDoTween);
    /// The row's value for the template, or for the owned hero when there is one.
    double GetAttr(battle::ProType type, int heroID, const Ref<hero::IHero>& hero) const;
    void UpdateText(double value);
    void SetChildText(const std::string& text);
    static std::string GetHeroBaseText(battle::ProType proType);

    Ref<Label> Text;
    Ref<Label> value;
    Ref<UINodeNumberRunTween> textDotween;
    Ref<Node> icon;

    battle::ProType mType = battle::ProType::Attack;
    bool mbCardInfo = false;
    bool mbBaseAttr = false;
    static constexpr int FloatLongScale = 10000;
    double mValue = 0;

private:
    bool tweenBound = false;
};

} // namespace game::grow_up
