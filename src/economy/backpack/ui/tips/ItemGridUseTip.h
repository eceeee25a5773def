#pragma once

#include "economy/backpack/api/IItemGrid.h"
#include "ui/core/UIItemWidget.h"

namespace game::backpack {

/// Shows what a box holds.
class ItemGridUseTip final : public UIItemWidget, public IItemGridTip {
public:
    static void Describe(Class<ItemGridUseTip>& c);

    /// Any other item changes nothing.
    void SetData(const Ref<IItem>& data) override;
    void Close() { node()->SetActive(false); }

private:
    Ref<Label> m_title_text;
    Ref<Node> m_content;
    Ref<Node> itemRoot;
    Ref<Label> itemName;
};

} // namespace game::backpack
