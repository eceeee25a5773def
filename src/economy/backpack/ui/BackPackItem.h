#pragma once

#include "economy/backpack/api/IItemGrid.h"
#include "engine/input/PointerEvents.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game::backpack {

class BackPackUI;

/// Inside the backpack's window it follows the sell mode; anywhere else a tap opens the item's tip.
class BackPackItem final : public UIItemWidget, public IBackPackItem, public ILoopItem, public IPointerClickHandler {
public:
    static void Describe(Class<BackPackItem>& c);

    void SetData(const Value& data, int index) override { SetData(data.Get<Ref<IItem>>(), index); }
    void SetData(const Ref<IItem>& data, int index) override;
    void EnableBackPackClick(bool enable) override { _backpackClick = enable; }
    Ref<Node> GetRoot() const override { return node(); }
    Ref<IItemGrid> GetItemGrid() const override { return itemGrid; }

    /// A tap beside the item's cell.
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsSellMode() const;
    /// Acts on a tap, and tells whether the item's tip is to open.
    bool CheckClick();

    Ref<Node> itemRoot;
    Ref<Label> nameText;
    Ref<Node> greyObj;
    Ref<Node> sellObj;

    Weak<BackPackUI> backPackUI;
    Ref<IItem> item;
    Ref<IItemGrid> itemGrid;
    bool isSellable = false;
    bool _backpackClick = true;
};

} // namespace game::backpack
