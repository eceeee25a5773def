#pragma once

#include "base/Callback.h"
#include "economy/reward/api/ICountableGrid.h"
#include "records/backpack/IItem.h"

namespace game::backpack {

enum class TipType { Simple = 0, Detailed = 1, None = 2 };

/// The cell of an item: "UI/BackPack/ItemGrid". SetData decides the pictures, the count and the marks of the item's
/// kind; everything else stays as the owner set it.
class IItemGrid : public ICountableGrid {
public:
    virtual void SetData(const Ref<IItem>& data) = 0;
    virtual Ref<IItem> GetData() const = 0;

    using ICountableGrid::SetCountText;
    /// "3/5", coloured by whether that is enough.
    virtual void SetCountText(int num, int needNum) = 0;
    // A second count, under the cell.
    virtual void SetBottomCountVisible(bool b) = 0;
    virtual void SetBottomCountText(int num, int needNum) = 0;
    /// Shows how many the player owns, looking once a second. The callback gets the first count and every new one.
    virtual void SyncBagItemCount(bool b, Action<int> callback = {}) = 0;
    /// The same, and shows the count exactly when it is above 1.
    virtual void SyncItemCount(bool b, Action<int> callback = {}) = 0;

    virtual void SetQualityVisible(bool b) = 0;
    /// The first call decides the side.
    virtual void SetNameVisible(bool b, bool isTop = false) = 0;
    virtual void SetLockVisible(bool b) = 0;
    virtual void SetGrayMaskVisible(bool b) = 0;
    virtual void SetCollectRootShowState(bool isShow) = 0;
    /// The template's second icon in place of the first.
    virtual void ShowIconB() = 0;
    // The secondary background, and the plain one behind the frame.
    virtual void LoadIconBg(const std::string& path) = 0;
    virtual void SetBgShow(bool show) = 0;
    virtual void SetTongYongBgVisible(bool show) = 0;

    virtual void ShowTip() = 0;
    /// Whether a tap opens the tip.
    virtual void SetTipsVisible(bool b) = 0;
    virtual void SetTipShowType(TipType t) = 0;
    /// Puts the simple tip there instead of beside the cell.
    virtual void SetTipRect(const Ref<Node>& rectangle) = 0;

    /// A tap does nothing when this answers false.
    Event<bool(const Ref<IItemGrid>&)> checkClick;
    Event<const Ref<IItemGrid>&> clickAction;
};

/// The details of one kind of item, which a cell or a tip mounts.
class IItemGridTip {
public:
    virtual ~IItemGridTip() = default;
    virtual void SetData(const Ref<IItem>& data) = 0;
};

/// An entry of the backpack's list: an item's cell and its name.
class IBackPackItem {
public:
    virtual ~IBackPackItem() = default;

    virtual void SetData(const Ref<IItem>& data, int index) = 0;
    /// Without, a tap only raises ClickCallBack.
    virtual void EnableBackPackClick(bool enable) = 0;
    virtual Ref<Node> GetRoot() const = 0;
    virtual Ref<IItemGrid> GetItemGrid() const = 0;

    Event<const Ref<IItem>&> ClickCallBack;
};

} // namespace game::backpack
