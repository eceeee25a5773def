#pragma once

#include "economy/backpack/api/IItemGrid.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
}

namespace game::holy_mark {

/// The holy mark part of the backpack's item tip: "UI/HolyMark/HolyMarkGridTip".
class HolyMarkGridTip final : public UIItemWidget, public backpack::IItemGridTip {
public:
    static void Describe(Class<HolyMarkGridTip>& c);

    void SetData(const Ref<backpack::IItem>& data) override;

    Ref<Node> mainProsContent;
    Ref<Node> subProsContent;
    Ref<Node> itemRoot;
    Ref<Label> itemName;
    Ref<Label> tipTxt;
    Ref<Label> functionTipTxt;
};

} // namespace game::holy_mark
