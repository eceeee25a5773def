#pragma once

// The player's items. The server owns them: the client keeps what is pushed, and never counts anything up or down.
//
//     const Ref<IBackPackLogic> bag = GetPlayerLogic<IBackPackLogic>();
//     bag->ItemsChange.Add<&ForgeUI::ShowStock>(this);
//     bag->CreatGrid(bag->GeBackPackItem(oreId, 1, ItemType::Item_Normal), slot)->SetCountText(owned, needed);

#include "base/Callback.h"
#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/IItemGrid.h"

namespace game::backpack {

constexpr Guid BackPackLogicId{"2AA45621-C47A-49FB-A1FD-EA5EDF04323B"};

using Items = List<Ref<IItem>>;

class IBackPackPublicLogic {
public:
    virtual ~IBackPackPublicLogic() = default;

    /// An item to show, which is not in the bag. Null without a template.
    virtual Ref<IItem> GeBackPackItem(int ID, int count, ItemType itemType) const = 0;
    /// Over all stacks.
    virtual int GetItemCount(int tID, ItemType itemType) const = 0;
    /// Null when it is not held.
    virtual Ref<IItem> GetIItem(Guid uuid) const = 0;
    /// The stacks of one template, oldest first.
    virtual Items GetItems(int tID, ItemType itemType) const = 0;
    // In no particular order.
    virtual Items GetBackPackChildTypeItems(ItemType itemType, ItemChildType itemChildType) const = 0;
    Items GetBackPackTypeItems(ItemType itemType) const {
        return GetBackPackChildTypeItems(itemType, ItemChildType::None);
    }

    /// The item's template as a T, or null.
    template <class T>
    static Ref<T> GetItemTemplateInterface(const Ref<IItem>& item) {
        return item ? As<T>(TemplateOf(*item)) : nullptr;
    }
};

/// The dialog that asks how many of an item to exchange for another.
class IItemChangeUI {
public:
    virtual ~IItemChangeUI() = default;
    virtual void SetTitle(const std::string& title) = 0;
};

enum class SellDialog { Sell = 1, Decompose = 2 };

class IBackPackLogic : public IBackPackPublicLogic {
public:
    /// The item's cell. It lives as long as `parent`.
    virtual Ref<IItemGrid> CreatGrid(const Ref<IItem>& item, const Ref<Node>& parent) = 0;
    /// The same with the item's name below it.
    virtual Ref<IBackPackItem> CreateBackPackGrid(const Ref<IItem>& item, const Ref<Node>& parent) = 0;
    /// With `uuidFlage` the sale names this very stack, and otherwise its template.
    virtual void OpenSellUI(const Ref<IItem>& item, SellDialog t, bool uuidFlage) = 0;
    /// `callBack` gets the number of pieces that the player gives up. Null when the dialog did not open.
    virtual Ref<IItemChangeUI> CreatItemChangeUI(const Ref<IItem>& changeByItem, const Ref<IItem>& changeToItem,
                                                 int ratio, Action<int> callBack) = 0;
    /// The items of those kinds. Unless `childList` is empty, an item that has a child type needs one of them too.
    virtual Items GetTypeItems(const List<ItemType>& list, const List<ItemChildType>& childList) const = 0;
    /// By falling kind, child type, quality, count, power, level and id, but by `sortType` first.
    virtual Items GetSortItems(const Items& list, SortType sortType) const = 0;
    virtual int GetItemLevel(const Ref<IItem>& item) const = 0;
    virtual bool GetItemEquiped(const Ref<IItem>& item) const = 0;

    /// After every change, but not when the whole bag arrives.
    Event<> ItemsChange;
    Event<const Ref<IItem>&> addItemEvent;
    Event<const Ref<IItem>&> removeItemEvent;
    /// Its record was replaced.
    Event<const Ref<IItem>&> changeItemEvent;
    /// Also when it was added or removed.
    Event<const Ref<IItem>&> changeItemCountEvent;

    // Questions to the features that own a kind. Each answers for its own items, through the callback and at once.
    Event<const Ref<IItem>&, const Action<int>&> GetLevelEvent;
    Event<Guid, const Action<int64_t>&> GetPowerEvent;
    Event<Guid, const Action<bool>&> GetEquipedEvent;
};

} // namespace game::backpack
