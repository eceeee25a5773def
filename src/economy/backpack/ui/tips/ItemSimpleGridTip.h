#pragma once

#include "records/backpack/IItem.h"
#include "ui/windows/CellTipView.h"

namespace game::backpack {

class IITemSTemplate;
class ItemGrid;

/// What an item is for, between asterisks; empty when its texts do not say.
std::string FunctionLine(const IITemSTemplate& texts);

class ItemSimpleGridTip final : public CellTipView {
public:
    static void Describe(Class<ItemSimpleGridTip>& c);

    /// An item without its rows leaves the tip as it was.
    void SetData(const Ref<ItemGrid>& grid, const Ref<IItem>& data);
    /// A button of the caller's, with the caption `v`.
    void SetFuncBtnVisible(bool b, const std::string& v, Action<const Ref<IItem>&> action);

private:
    /// Beside the cell, at `offset` from its middle, and clear of the screen's right and bottom edges.
    void Place(Vector2 offset);
    void BtnClick() { Invoke(clickBtnCallBack, _data); }

    Ref<Label> itemName;
    Ref<Label> funcMsg;
    Ref<Label> haveNumText;
    Ref<Node> m_button;

    Ref<ItemGrid> _grid;
    Ref<IItem> _data;
    Action<const Ref<IItem>&> clickBtnCallBack;
};

} // namespace game::backpack
