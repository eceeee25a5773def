/*
 * Keeps one player's items on the client, answers questions about them as IBackPackLogic and draws
 * item rewards as IRewardPublicClient. The records sit in dbData, while items and itemTypes are
 * indexes over what is held, so an item that comes or goes has to be reflected in both as well as
 * in the records. The private methods take in the data as a whole and single changes to it; the
 * public ones read it or build widgets from it.
 */
#pragma once

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/reward/api/RewardHandlers.h"
#include "records/backpack/ItemData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::money {
class ITopItemUI;
}

namespace game::backpack {

class BackPackClientLogic final : public PlayerLogicPublicSingleton<BackPackClientLogic>,
                                  public IBackPackLogic,
                                  public reward::IRewardPublicClient {
public:
    Ref<IItem> GeBackPackItem(int ID, int count, ItemType itemType) const override;
    int GetItemCount(int tID, ItemType itemType) const override;
    // Reads the records by their own id and bypasses both indexes, so it depends on dbData alone.
    Ref<IItem> GetIItem(Guid uuid) const override { return dbData->items.Get(uuid); }
    Items GetItems(int tID, ItemType itemType) const override;
    Items GetBackPackChildTypeItems(ItemType itemType, ItemChildType itemChildType) const override;

    Items GetTypeItems(const List<ItemType>& list, const List<ItemChildType>& childList) const override;
    Items GetSortItems(const Items& list, SortType sortType) const override;
    int GetItemLevel(const Ref<IItem>& item) const override;
    bool GetItemEquiped(const Ref<IItem>& item) const override;

    // In BackPackClientLogicViews.cpp.
    Ref<IItemGrid> CreatGrid(const Ref<IItem>& item, const Ref<Node>& parent) override;
    Ref<IBackPackItem> CreateBackPackGrid(const Ref<IItem>& item, const Ref<Node>& parent) override;
    Ref<money::ITopItemUI> CreateTopItemUI(int itemId, int itemType, const Ref<Node>& parent, bool showDefaultIcon);
    void OpenSellUI(const Ref<IItem>& item, SellDialog t, bool uuidFlage) override;
    Ref<IItemChangeUI> CreatItemChangeUI(const Ref<IItem>& changeByItem, const Ref<IItem>& changeToItem, int ratio,
                                         Action<int> callBack) override;
    Ref<ICountableGrid> CreateReward(const Reward& reward, const Ref<Node>& root, bool showNum,
                                     bool showDetail) override;
    std::optional<reward::SimpleRewardData> GetSimpleRewardData(const Reward& reward) override;
    void LoadImg(const Reward& reward, const Ref<Image>& img) override;

private:
    void Load() override;

    void BindPushes(PushTable& pushes) override;
    void Init(const Ref<DBItemDatas>& data);
    void AddItem(const Ref<ItemData>& data);
    void RemoveItem(Guid guid);
    void ChangeItem(const Ref<ItemData>& data);
    // The indexes are keyed by kind, template and child type, so a new count or quality leaves an
    // item's place in them valid.
    void ChangeItemCount(Guid guid, int count);
    void ChangeItemQuality(Guid guid, ItemQualityEnum quality);

    void File(const Ref<IItem>& item);
    void Unfile(const Ref<IItem>& item);
    void ChangeEvent() const;
    uint64_t SortValue(const Ref<IItem>& item, SortType key) const;
    /// The held item that a reward names, or else one to show.
    Ref<IItem> ItemOf(const Reward& reward) const;

    // Starts as an empty set and not as null, so that GetIItem can dereference it before Init has
    // delivered any data.
    Ref<DBItemDatas> dbData = New<DBItemDatas>();
    /// By kind and template.
    Dict<int64_t, Items> items;
    /// By kind and child type. Under the child type None are all items of the kind.
    Dict<int, Items> itemTypes;
};

} // namespace game::backpack
