#pragma once

// The factor tables: the factors and their fragments (two kinds of item), the links of five factors that make one step
// of a board, and the plans of sixteen links, one per hero card.

#include "base/List.h"
#include "economy/backpack/api/ItemTemplates.h"
#include "tables/SingletonTable.h"

#include <array>

namespace game::factor {

/// One material of a factor's recipe, or a running total of the materials that a synthesis needs.
struct CombinItem {
    int itemtype = 0; // a backpack ItemType
    int item = 0;
    int count = 0;
};

/// "factor": a factor, also the template of its item.
struct factor_ITEM : backpack::ItemTemplateRow {
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    /// The quality of its item is its rarity.
    backpack::ItemQualityEnum I_qlty() const override { return backpack::ItemQualityEnum{rarity}; }

    int rarity = 0;
    int rank = 0;      // the factor's level
    int level_lim = 0; // the lowest hero level that may take it
    int ap = 0;
    int hp = 0;
    int ap_a = 0;
    int hp_a = 0;
    List<CombinItem> _CombinItems;
    /// The recipe: the material groups that name an item.
    List<CombinItem> CombinItems;
};

/// "factor_s".
struct factor_s_ITEM : backpack::ItemTextRow {
    void CollectCustomFields(Columns& c) override;
};

/// "factor_link": one step of a board.
struct factor_link_ITEM : TableItem {
    static const std::array<const char*, 5> factorsNames;

    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    int rank = 0;
    List<int> factors; // slot order
    int ap = 0;
    int hp = 0;
    int ap_a = 0;
    int hp_a = 0;
};

/// "factor_link_s".
struct factor_link_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
};

/// "factor_mod": a hero's plan, by card id.
struct factor_mod_ITEM : TableItem {
    static const std::array<const char*, 16> factor_linksNames;
    static constexpr int factor_linksCount = 16;

    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    List<int> factor_links; // step 1 to 16
};

/// "factor_piece": a fragment, also the template of its item.
struct factor_piece_ITEM : backpack::ItemTemplateRow {
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    /// The quality of its item is its rarity.
    backpack::ItemQualityEnum I_qlty() const override { return backpack::ItemQualityEnum{rarity}; }

    int rarity = 0;
    int usepath = 0;
    int getpath = 0;
};

/// "factor_piece_s".
struct factor_piece_s_ITEM : backpack::ItemTextRow {
    void CollectCustomFields(Columns& c) override;
};

struct factor_Table : SingletonTable<factor_Table, factor_ITEM> {};
struct factor_s_Table : SingletonTable<factor_s_Table, factor_s_ITEM> {};
struct factor_link_Table : SingletonTable<factor_link_Table, factor_link_ITEM> {};
struct factor_link_s_Table : SingletonTable<factor_link_s_Table, factor_link_s_ITEM> {};
struct factor_mod_Table : SingletonTable<factor_mod_Table, factor_mod_ITEM> {};
struct factor_piece_Table : SingletonTable<factor_piece_Table, factor_piece_ITEM> {};
struct factor_piece_s_Table : SingletonTable<factor_piece_s_Table, factor_piece_s_ITEM> {};

/// Queues the seven tables once and registers the two kinds of item.
struct Tables {
    static void Load();
    static void RegisterItemTemplates();

    static Ref<backpack::IITemTemplate> GetTemplateFactor(int id);
    static Ref<backpack::IITemSTemplate> GetSTemplateFactor(int id);
    static Ref<backpack::IITemTemplate> GetTemplateFactorFragment(int id);
    static Ref<backpack::IITemSTemplate> GetSTemplateFactorFragment(int id);
};

/// The feature's one value: the unlock id of factors.
struct Values {
    static constexpr int FactorSystemOpenID = 11;
};

} // namespace game::factor
