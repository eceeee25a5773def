#pragma once

// The hero feature's two kinds of item: exp cards, which feed experience to heroes, and fragments, which make a hero
// and raise its star. Their rows are the backpack's templates of Item_Exp and Item_Fragment.

#include "base/Dict.h"
#include "economy/backpack/api/ItemTemplates.h"
#include "tables/SingletonTable.h"

namespace game::hero {

/// An exp card.
struct item_exp_ITEM : backpack::ItemTemplateRow {
    /// The only `useTarget` that the hero rules use.
    static constexpr int HeroExp = 2;

    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int useTarget = 0;
    int exp = 0; // what one card gives
};

/// Its texts; what follows a "$" in the tips is the line of what the card does. Every blank of the tips is lost.
struct item_exp_s_ITEM : backpack::ItemTextRow {};

/// One result tier of a divine draw of a fragment.
struct PieceRewardData {
    int count_lower = 0;
    int count_upper = 0;
    int weight = 0;
};

/// The fragment of the hero template with the same id.
struct piece_ITEM : backpack::ItemTemplateRow {
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;
    /// The starting quality of its hero; 1 when that template is missing.
    backpack::ItemQualityEnum I_qlty() const override;

    int usepath = 0;
    int getpath = 0;
    int zb_rates = 0;
    int zb_stage_ID = 0; // the idle stage that unlocks its divine draw; -1 for always
    int zb_currency_tp = 0;
    int zb_currency_count = 0;
    int isCanDivine = 0;
    int reward1_lower = 0;
    int reward1_upper = 0;
    int reward1_weight = 0;
    int reward2_lower = 0;
    int reward2_upper = 0;
    int reward2_weight = 0;
    int reward3_lower = 0;
    int reward3_upper = 0;
    int reward3_weight = 0;

    /// The three tiers, in the order of their columns.
    List<PieceRewardData> RewardDatas;
};

/// A fragment's name and tips; it has no paths.
struct piece_s_ITEM : backpack::ItemTextRow {
    void CollectCustomFields(Columns& c) override;
    std::string I_usepath() const override { return {}; }
    std::string I_getpath() const override { return {}; }
};

class item_exp_Table : public SingletonTable<item_exp_Table, item_exp_ITEM> {
public:
    /// By quality, lowest first; the order among equal qualities is not fixed.
    const List<Ref<item_exp_ITEM>>& sortItems();

private:
    List<Ref<item_exp_ITEM>> _sortItems;
};

class piece_Table : public SingletonTable<piece_Table, piece_ITEM> {
public:
    /// The fragments whose divine draw the idle stage unlocks, in file order; null when there are none.
    const List<Ref<piece_ITEM>>* GetPiecesByOnHookID(int onhookID) const { return onhookUnLockPieces.Find(onhookID); }

private:
    void InitImp(TableInitType initType) override;

    Dict<int, List<Ref<piece_ITEM>>> onhookUnLockPieces;
};

struct item_exp_s_Table : SingletonTable<item_exp_s_Table, item_exp_s_ITEM> {};
struct piece_s_Table : SingletonTable<piece_s_Table, piece_s_ITEM> {};

} // namespace game::hero
