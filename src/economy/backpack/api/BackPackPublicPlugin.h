#pragma once

#include "economy/backpack/api/ItemTemplates.h"
#include "records/backpack/IItem.h"
#include "shell/plugins/FeaturePlugin.h"

namespace game::backpack {

/// The templates of all kinds of item, whichever feature owns the kind. It needs no player.
class BackPackPublicPlugin : public Singleton<BackPackPublicPlugin, FeaturePlugin> {
public:
    using TemplateLookup = std::function<Ref<IITemTemplate>(int id)>;
    using TextLookup = std::function<Ref<IITemSTemplate>(int id)>;

    /// Replaces an earlier registration of the kind. Register in ReadyResources: the rows of the reward table are built
    /// on other threads, and ask without a lock whether their items stack.
    void RegisterItemTemplates(ItemType itemType, TemplateLookup func, TextLookup func1);
    /// The same for two singleton tables: `RegisterItemTemplates<rune_Table, rune_s_Table>(ItemType::Item_Rune)`.
    template <class Templates, class Texts>
    void RegisterItemTemplates(ItemType itemType) {
        RegisterItemTemplates(itemType, &Templates::Find, &Texts::Find);
    }

    /// Null for an unknown kind or id, with a warning once the plugin has started.
    Ref<IITemTemplate> GetItemTemplate(ItemType itemType, int id) const;
    /// Null likewise, but silently.
    Ref<IITemSTemplate> GetItemSTemplate(ItemType itemType, int id) const;
    bool CheckHaveItem(ItemType itemType, int id) const { return GetItemTemplate(itemType, id) != nullptr; }
    /// Whether the item does not stack.
    bool IsSingleItem(ItemType itemType, int id) const;

    // The normal items of one child type, in file order.
    List<Ref<IITemTemplate>> GetNormalItemChildTemplates(ItemChildType childType) const;
    List<Ref<IITemSTemplate>> GetNormalItemChildSTemplates(ItemChildType childType) const;

    /// Files a template for GetRandomItem, under its own quality unless a rarity is given.
    void AddItemLevelData(ItemType itemType, int id, int level, std::optional<int> rarity = {});
    /// Null when nothing is filed there.
    Ref<IITemTemplate> GetRandomItem(ItemType itemType, int quality, int level) const;

    Task<> ReadyResources() override;
    Task<> Start() override;

private:
    Dict<ItemType, TemplateLookup> itemTemplates;
    Dict<ItemType, TextLookup> itemSTemplates;
    Dict<int, List<Ref<IITemTemplate>>> itemLevelDatas;
    std::atomic<bool> _isStart = false;
};

// The rows of an item, or null.
Ref<IITemTemplate> TemplateOf(const IItem& item);
Ref<IITemSTemplate> TextsOf(const IItem& item);
/// Nothing for an item whose kind is not divided further.
std::optional<ItemChildType> ChildTypeOf(const IItem& item);

inline bool IsAwakeningCrystal(const IItem& item) {
    const std::optional<ItemChildType> childType = ChildTypeOf(item);
    return childType == ItemChildType::JueXingLow || childType == ItemChildType::JueXingHigh;
}

} // namespace game::backpack
