#pragma once

#include "ui/core/UIItemWidget.h"

namespace game::weapon {

/// One attribute row: its name, its value and, if shown, the value it would take.
class AttributeItemUI final : public UIItemWidget {
public:
    static void Describe(Class<AttributeItemUI>& c);

    /// The row shows while the value is not 0 or the new value is visible.
    void Init(const std::string& name, double value, double newValue, bool isVisibleNewValue);
    void SetVisibleNewValue(bool b);
    void SetAttrName(const std::string& name);
    void SetValue(double v);
    void SetNewValue(double v);

    Ref<Label> nameText;
    Ref<Label> valueText;
    Ref<Label> newValueText;
    /// After both values.
    std::string suffix;
};

} // namespace game::weapon
