/*
 * Fills one attribute row: Init sets the whole row, and the setters redraw one label each. The
 * suffix is read when a value is written, so it must be set first.
 */
#include "heroes/weapons/ui/tab/AttributeItemUI.h"

namespace game::weapon {

void AttributeItemUI::Describe(Class<AttributeItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&AttributeItemUI::nameText>();
    c.Field<&AttributeItemUI::valueText>();
    c.Field<&AttributeItemUI::newValueText>();
    c.Field<&AttributeItemUI::suffix>();
}

void AttributeItemUI::Init(const std::string& name, double value, double newValue, bool isVisibleNewValue) {
    SetVisibleNewValue(isVisibleNewValue);
    SetAttrName(name);
    SetValue(value);
    SetNewValue(newValue);
    // Runs last, so a caller that wants a zero row on screen must activate the node after Init.
    node()->SetActive(value != 0 || isVisibleNewValue);
}

void AttributeItemUI::SetVisibleNewValue(bool b) {
    SetActive(newValueText, b);
}

void AttributeItemUI::SetAttrName(const std::string& name) {
    SetText(nameText, name);
}

void AttributeItemUI::SetValue(double v) {
    SetText(valueText, Format("{0:f1}", v) + suffix);
}

void AttributeItemUI::SetNewValue(double v) {
    SetText(newValueText, Format("{0:f1}", v) + suffix);
}

} // namespace game::weapon
