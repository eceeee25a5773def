#pragma once

#include "heroes/grow_up/api/IAttributeUp.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game {
class Image;
class Label;
class UINodeEffects;
} // namespace game

namespace game::grow_up {

/// The attributes of a growth step, old against new or with the increase, under an effect or a picture title
/// ("AttributeUpUI").
class AttributeUpUI final : public View, public IAttributeUpUI {
public:
    static void Describe(Class<AttributeUpUI>& c);

    void SetData(const battle::PropertySet& newPro, const battle::PropertySet& oldPro,
                 hero::AttributeUpShowType showType, hero::AttributeUpShowTitleType titleType,
                 const std::string& titlePath) override;
    void OnClickCloseBtn();

    Ref<Node> attrContent;
    Ref<UINodeEffects> titleEffects;
    Ref<Image> titleImg;
};

/// One row of "AttributeUpUI" ("UI/Hero/AttributeUpItem").
class AttributeUpItem final : public UIItemWidget {
public:
    static void Describe(Class<AttributeUpItem>& c);

    void SetData(battle::ProType proType, double newAttrValue, double oldAttrValue,
                 hero::AttributeUpShowType attributeUpShowType);
    /// The name of the four attributes that a step raises; empty for any other.
    static std::string GetHeroGrowValueTextID(battle::ProType proType);

    Ref<Label> attrName;
    Ref<Label> oldAttrValueTxt;
    Ref<Label> attrUpValueTxt;
    Ref<Label> newAttrValueTxt;
};

} // namespace game::grow_up
