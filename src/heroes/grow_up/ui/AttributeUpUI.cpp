/*
 * Fills the pop-up that sets a growth step's attributes side by side. SetData chooses the title
 * first, then walks the old set and adds one row widget under attrContent for each attribute that
 * the new set holds too. A row takes raw numbers and formats them by attribute type, and the show
 * type decides which of its labels is visible.
 */
#include "heroes/grow_up/ui/AttributeUpUI.h"

#include "battle/rules/properties/PlaceFightEnum.h"
#include "ui/effects/UINodeEffects.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::grow_up {

using battle::ProType;
using hero::AttributeUpShowType;

namespace {

constexpr int AttackName = 456, HpName = 457, AttackAssistName = 458, HpAssistName = 459;
constexpr const char* RowPath = "UI/Hero/AttributeUpItem";

} // namespace

void AttributeUpUI::Describe(Class<AttributeUpUI>& c) {
    c.Base<View>();
    c.Implements<IAttributeUpUI>();
    c.Field<&AttributeUpUI::attrContent>();
    c.Field<&AttributeUpUI::titleEffects>();
    c.Field<&AttributeUpUI::titleImg>();
    c.Method<&AttributeUpUI::OnClickCloseBtn>();
}

void AttributeUpUI::SetData(const battle::PropertySet& newPro, const battle::PropertySet& oldPro,
                            AttributeUpShowType showType, hero::AttributeUpShowTitleType titleType,
                            const std::string& titlePath) {
    // With either set empty the call ends before the titles and rows are touched, so the window
    // stays as it was.
    if (newPro.IsEmpty() || oldPro.IsEmpty())
        return;
    const bool effectTitle = titleType == hero::AttributeUpShowTitleType::ShowEffectTitle;
    SetActive(titleEffects, effectTitle);
    SetActive(titleImg, titleType == hero::AttributeUpShowTitleType::ShowImageTitle);
    if (effectTitle) {
        // An effect title takes the path through its first custom effect, while an image title has
        // the picture for the same path loaded into titleImg.
        if (titleEffects && !titleEffects->m_effectCustoms.IsEmpty())
            titleEffects->m_effectCustoms[0].path = titlePath;
    } else if (titleImg && titleType == hero::AttributeUpShowTitleType::ShowImageTitle) {
        UIResourceMgr::singleton()->LoadLanguageImg(titleImg, titlePath);
    }
    if (!attrContent)
        return;
    for (const auto& [type, oldValue] : oldPro) {
        // An attribute that the new set lacks has nothing to compare with.
        if (!newPro.ContainsKey(type))
            continue;
        if (const Ref<AttributeUpItem> row = AddWidget<AttributeUpItem>(RowPath, attrContent))
            row->SetData(type, newPro.Get(type), oldValue, showType);
    }
}

void AttributeUpUI::OnClickCloseBtn() {
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        windows->Close(AttributeUpUIName);
}

void AttributeUpItem::Describe(Class<AttributeUpItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&AttributeUpItem::attrName>();
    c.Field<&AttributeUpItem::oldAttrValueTxt>();
    c.Field<&AttributeUpItem::attrUpValueTxt>();
    c.Field<&AttributeUpItem::newAttrValueTxt>();
}

// Both value labels are filled whatever the show type, which only switches their visibility. For
// old 100 and new 130, ShowChangeValue shows the formatted 100 with "+" and the formatted 30;
// ShowFinalValue shows the formatted 100 and 130.
void AttributeUpItem::SetData(ProType proType, double newAttrValue, double oldAttrValue,
                              AttributeUpShowType attributeUpShowType) {
    SetActive(attrUpValueTxt, attributeUpShowType == AttributeUpShowType::ShowChangeValue);
    SetActive(newAttrValueTxt, attributeUpShowType == AttributeUpShowType::ShowFinalValue);
    // Inside the class this name finds the static member, which returns the text, and not the
    // namespace's function of the same name, which returns the string's number.
    SetText(attrName, GetHeroGrowValueTextID(proType));
    SetText(oldAttrValueTxt, battle::PlaceFightEnum::GetProValue(proType, oldAttrValue));
    SetText(newAttrValueTxt, battle::PlaceFightEnum::GetProValue(proType, newAttrValue));
    SetText(attrUpValueTxt, "+" + battle::PlaceFightEnum::GetProValue(proType, newAttrValue - oldAttrValue));
}

// The ids repeat those of the constexpr function in IAttributeUp.h, so an attribute added to one
// has to be added to the other for both to name it.
std::string AttributeUpItem::GetHeroGrowValueTextID(ProType proType) {
    switch (proType) {
    case ProType::Attack:
        return ClientText(AttackName);
    case ProType::HP_Max:
        return ClientText(HpName);
    case ProType::Attack_Assist:
        return ClientText(AttackAssistName);
    case ProType::HP_Assist:
        return ClientText(HpAssistName);
    default:
        return {};
    }
}

} // namespace game::grow_up
