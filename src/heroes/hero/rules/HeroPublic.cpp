/*
 * Holds the rules for raising a hero: level caps, adding and removing exp, and the conditions and
 * costs of star-up and awakening. Each of the two upgrades pairs a check with a cost method; the
 * cost methods do not verify that the substitute items are owned, so the check has to pass first.
 * Checks and costs read the backpack and change nothing, while UpdateExp writes level and exp into
 * the data it is given. Limits and requirements come from table rows found by star, level or
 * quality.
 */
#include "heroes/hero/api/HeroPublic.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/Values.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::hero {
namespace {

using backpack::ItemType;

// Rows are keyed by star. Null when the tables are not there or have no such row, so each caller
// decides what a missing row means.
Ref<rising_ITEM> RisingOf(int star) {
    const Ref<Tables> tables = Tables::singleton();
    return tables ? tables->risingTable->GetItemByID(star) : nullptr;
}

Ref<hero_lv_ITEM> LevelRowOf(int level) {
    const Ref<Tables> tables = Tables::singleton();
    return tables ? tables->hero_lvTable->GetItemByID(level) : nullptr;
}

void Tip(bool showTips, int message, const auto&... args) {
    if (showTips)
        ShowTip(message, args...);
}

// `exp` holds the progress within the current level, and the return value tells whether anything
// changed. With exp 30 at level 1, needs of 100 and 150 and a change of 200, level 1 takes 70, and
// the remaining 130 stays as exp at level 2. A hero already at the cap when called gets nothing,
// but one that reaches it on the way keeps the rest.
bool AddExp(DBHeroData& data, const hero_ITEM& row, int64_t change, int cap) {
    DBHero& hero = *data.dbhero;
    if (hero.dbLevel() >= cap)
        return false;
    bool changed = false;
    while (true) {
        // Without a row for the level the loop ends, and what is left of the change is not stored.
        const Ref<hero_lv_ITEM> levelRow = LevelRowOf(hero.dbLevel());
        if (!levelRow)
            return changed;
        // At the template's top level as at the cap: the rest stays in exp, and a need of 0 cannot loop.
        if (hero.dbLevel() >= cap || row.IsMaxLevel(hero.dbLevel())) {
            if (change == 0)
                return changed;
            data.exp += change;
            return true;
        }
        const int64_t need = levelRow->needexp;
        // Exp stored earlier, for instance while the cap held the hero back, can pay for a level
        // by itself, so even a change of 0 may raise the level.
        if (data.exp >= need) {
            data.exp -= need;
        } else if (change >= need - data.exp) {
            // Comparing the change with the missing part, instead of adding it to exp first, keeps
            // a huge change from overflowing the sum.
            change -= need - data.exp;
            data.exp = 0;
        } else {
            if (change == 0)
                return changed;
            data.exp += change;
            return true;
        }
        hero.dbLevel(row.GetNextLevel(hero.dbLevel()));
        changed = true;
    }
}

// `change` is negative here. Exp may dip below zero and is refilled from the needs of the levels
// given up: at level 3 with exp 20, a change of -200 gives -180, then -30 at level 2 after adding
// 150, then 70 at level 1 after adding 100.
bool RemoveExp(DBHeroData& data, const hero_ITEM& row, int64_t change) {
    DBHero& hero = *data.dbhero;
    if (data.exp < 1 && hero.dbLevel() == 1)
        return false;
    data.exp += change;
    while (hero.dbLevel() != 1) {
        if (data.exp >= 0)
            return true;
        // The need is that of the level being returned to, the same amount AddExp took when
        // leaving it.
        const int previous = row.GetPreLevel(hero.dbLevel());
        const Ref<hero_lv_ITEM> levelRow = LevelRowOf(previous);
        if (!levelRow)
            return true;
        data.exp += levelRow->needexp;
        hero.dbLevel(previous);
    }
    // Level 1 is the floor, so a debt that is still open there is dropped.
    data.exp = std::max<int64_t>(data.exp, 0);
    return true;
}

/// The item that covers a shortfall of the awaken item at that position, if there is one.
std::optional<int> SpecialItemAt(int position) {
    const auto& special = Values::Get().SpecialItems;
    return position < static_cast<int>(special.size()) ? std::optional(special[position]) : std::nullopt;
}

} // namespace

// The smallest of player level, star limit and quality limit. A limit of 0 or less, which is also
// what a missing row yields, does not restrict: player level 60 with limits of 40 and 50 gives 40,
// and with no star row it gives 50.
int HeroPublic::GetCardMaxLv(int playerLevel, int quality, int star) {
    const Ref<rising_ITEM> rising = RisingOf(star);
    if (!rising)
        MyLog::LogError("HeroPublic GetCardMaxLv rising_ITEM==null, id:{0}", star);
    const int starCap = rising ? rising->level_limit : 0;
    const Ref<rarity_a_Table> qualities = rarity_a_Table::singleton();
    const int qualityCap = qualities ? qualities->GetCardMaxLevelByQuality(quality) : -1;
    int cap = playerLevel;
    if (0 < starCap && starCap < cap)
        cap = starCap;
    if (0 < qualityCap && qualityCap < cap)
        cap = qualityCap;
    return cap;
}

// A change of 0 goes to AddExp, where stored exp may still turn into levels. `cap` has no effect
// on removal. False means that nothing was changed, whether through missing data or because there
// was nothing to do.
bool HeroPublic::UpdateExp(Guid player, Guid hero, int64_t change, DBHeroData& data, int cap) {
    if (!data.dbhero) {
        MyLog::LogError("HeroPublic AddExp  dBHero is null player:{0} hero:{1}", player, hero);
        return false;
    }
    const Ref<hero_ITEM> row = HeroTable::Find(data.dbhero->cardId);
    if (!row) {
        MyLog::LogError("HeroPublic AddExp  hero_item is null player:{0} hero:{1},cardID:{2}", player, hero,
                        data.dbhero->cardId);
        return false;
    }
    return change >= 0 ? AddExp(data, *row, change, cap) : RemoveExp(data, *row, change);
}

// The hero must have a record. -1 stands for a star without a row, unlike GetCardMaxLv, which
// takes such a star as unlimited.
int HeroPublic::GetLevelLimit(const IHeroPublic& hero) {
    const Ref<rising_ITEM> rising = RisingOf(hero.dbHero()->dbStarLevel());
    return rising ? rising->level_limit : -1;
}

Ref<rising_ITEM> HeroPublic::GetNextLevelLimit(const IHeroPublic& hero) {
    const Ref<rising_ITEM> current = RisingOf(hero.dbHero()->dbStarLevel());
    if (!current)
        return nullptr;
    // Stars that share the current limit are passed over. The first match in table order wins, so
    // it is the nearest higher limit as long as the rows ascend. The tables exist here, as
    // RisingOf has just found a row in them.
    for (const Ref<rising_ITEM>& row : Tables::singleton()->risingTable->items())
        if (row->level_limit > current->level_limit)
            return row;
    return nullptr;
}

// Conditions are tested in a fixed order, top star, then items, then level, so a player short of
// both items and level is told about the items.
bool HeroPublic::IsCanTuPo(const IHeroPublic* hero, const backpack::IBackPackPublicLogic* backpack, bool showTips) {
    const Ref<DBHero> record = hero ? hero->dbHero() : nullptr;
    if (!record || !backpack) {
        MyLog::LogError("IsCanTuPo Hero ==null");
        return false;
    }
    const Ref<hero_ITEM> row = HeroTable::Find(record->cardId);
    if (!row) {
        MyLog::LogError("IsCanTuPo _Hero ==null hero.dbHero.cardId={0}", record->cardId);
        return false;
    }
    if (row->isMaxStar(record->dbStarLevel())) {
        Tip(showTips, StarAtTopTip);
        return false;
    }
    // Both the cost and the level requirement belong to the star being reached, not to the present
    // one.
    const int next = row->GetNextStar(record->dbStarLevel());
    const Ref<hero_lv_ITEM> requirement = Tables::singleton()->GetHeroMinLevelItemByStar(next);
    if (!requirement) {
        MyLog::LogError("IsCanTuPo h_lvItem ==null hero.dbHero.cardId={0} hero.dbHero.dbStarLevel={1}", record->cardId,
                        record->dbStarLevel());
        return false;
    }
    const Ref<rising_ITEM> rising = RisingOf(next);
    if (!rising) {
        MyLog::LogError("IsCanTuPo rising_ITEM ==null hero.dbHero.cardId={0} hero.dbHero.dbStarLevel={1}",
                        record->cardId, record->dbStarLevel());
        return false;
    }
    // The universal item counts one for one: 30 fragments and 20 universal items meet a need of
    // 50.
    const int owned = backpack->GetItemCount(row->FragmentID, ItemType::Item_Fragment) +
                      backpack->GetItemCount(Values::Get().TuPoItemID, ItemType::Item_Normal);
    if (owned < rising->consume_1) {
        Tip(showTips, FragmentsShortTip);
        return false;
    }
    if (record->dbLevel() < requirement->level) {
        Tip(showTips, LevelTooLowTip, requirement->level);
        return false;
    }
    return true;
}

// Spends fragments first and fills the gap with the universal item: a need of 50 with 30 fragments
// costs 30 fragments and 20 universal items. With no fragments at all they get no entry. An empty
// result means that the cost could not be determined.
ItemCosts HeroPublic::GetTuPoItem(const IHeroPublic* hero, const backpack::IBackPackPublicLogic* backpack) {
    const Ref<DBHero> record = hero ? hero->dbHero() : nullptr;
    const Ref<hero_ITEM> row = record ? HeroTable::Find(record->cardId) : nullptr;
    const Ref<rising_ITEM> rising = row ? RisingOf(row->GetNextStar(record->dbStarLevel())) : nullptr;
    if (!rising || !backpack)
        return {};
    const int owned = backpack->GetItemCount(row->FragmentID, ItemType::Item_Fragment);
    const int need = rising->consume_1;
    if (owned >= need)
        return {{row->FragmentID, need}};
    ItemCosts costs;
    if (owned > 0)
        costs.Set(row->FragmentID, owned);
    costs.Set(Values::Get().TuPoItemID, need - owned);
    return costs;
}

// Missing data fails silently here, and tips appear just for the conditions a player can act on.
bool HeroPublic::IsCanJueXing(const IHeroPublic* hero, const backpack::IBackPackPublicLogic* backpack, bool showTips) {
    const Ref<DBHero> record = hero ? hero->dbHero() : nullptr;
    const Ref<hero_ITEM> row = record ? HeroTable::Find(record->cardId) : nullptr;
    if (!row || !backpack)
        return false;
    if (row->IsMaxQuality(record->dbQuality())) {
        Tip(showTips, QualityAtTopTip);
        return false;
    }
    const Ref<hero_lv_ITEM> requirement =
        Tables::singleton()->GetHeroMinLevelItemByRarity(row->GetNextQuality(record->dbQuality()));
    if (!requirement)
        return false;
    // The lists start at the first awakening quality: if that is 3, a hero of quality 4 uses list
    // 1. A step without a list needs no items, and the level still counts.
    const int step = Values::Get().GetHeroAwakeItemIndexByRarty(record->dbQuality());
    if (const Ref<HeroAwakeItems> list = row->GetHeroAwakeItems(step)) {
        for (int i = 0; i < list->list.Count(); ++i) {
            const HeroAwakeItem& entry = list->list[i];
            const int owned = backpack->GetItemCount(entry.item, ItemType::Item_Normal);
            if (owned >= entry.count)
                continue;
            // Substitutes go by position, so an entry past the second has none and must be owned
            // in full. Needing 10 and owning 7 requires 3 of the substitute.
            const std::optional<int> special = SpecialItemAt(i);
            if (!special || backpack->GetItemCount(*special, ItemType::Item_Normal) < entry.count - owned) {
                Tip(showTips, AwakenItemsShortTip);
                return false;
            }
        }
    }
    if (record->dbLevel() < requirement->level) {
        Tip(showTips, LevelTooLowTip, requirement->level);
        return false;
    }
    return true;
}

// No value means an unknown hero, while an empty set means that the step costs no items. The hero
// must have a record.
std::optional<ItemCosts> HeroPublic::GetJueXingNeedItemCount(const IHeroPublic& hero,
                                                             const backpack::IBackPackPublicLogic& backpack) {
    const Ref<hero_ITEM> row = HeroTable::Find(hero.resID());
    if (!row)
        return std::nullopt;
    ItemCosts costs;
    const Ref<HeroAwakeItems> list =
        row->GetHeroAwakeItems(Values::Get().GetHeroAwakeItemIndexByRarty(hero.dbHero()->dbQuality()));
    if (!list)
        return costs;
    for (int i = 0; i < list->list.Count(); ++i) {
        const HeroAwakeItem& entry = list->list[i];
        const int owned = backpack.GetItemCount(entry.item, ItemType::Item_Normal);
        // Adding instead of setting merges entries that name the same item. Needing 10 and owning
        // 7 costs those 7 and 3 of the substitute; a shortfall at a position without a substitute
        // is left out.
        if (owned > 0)
            costs.GetOrAdd(entry.item) += std::min(owned, entry.count);
        if (owned < entry.count)
            if (const std::optional<int> special = SpecialItemAt(i))
                costs.GetOrAdd(*special) += entry.count - owned;
    }
    return costs;
}

// Maps each card id to the number to use and the number left over. Cards are spent in their sorted
// order until the need is met. If they run out first, the result covers less than the need, which
// the caller has to work out for itself.
Dict<int, std::array<int, 2>> HeroPublic::GetHeroOneKeyLevelUpItem(int from, int to, int64_t exp,
                                                                   const backpack::IBackPackPublicLogic& backpack) {
    int64_t need = -exp;
    for (int level = from; level < to; ++level)
        if (const Ref<hero_lv_ITEM> row = LevelRowOf(level))
            need += row->needexp;

    Dict<int, std::array<int, 2>> items;
    for (const Ref<item_exp_ITEM>& card : Tables::singleton()->item_exp_Table->sortItems()) {
        // A card that gives nothing cannot cover any need.
        if (card->useTarget != item_exp_ITEM::HeroExp || card->exp <= 0)
            continue;
        // Rounds up, so the last card may overshoot. For a need of 220, cards of 100 ask for 3; if
        // one is owned it is used up and 120 remain, for which cards of 50 ask for 3. With no need
        // left, the count is 0 and the first usable card is listed as untouched.
        const int64_t count = need > 0 ? (need + card->exp - 1) / card->exp : 0;
        const int owned = backpack.GetItemCount(card->id, ItemType::Item_Exp);
        if (owned >= count) {
            // The count fits an int at this point, as it is no larger than `owned`.
            items.Set(card->id, {static_cast<int>(count), owned - static_cast<int>(count)});
            break;
        }
        items.Set(card->id, {owned, 0});
        need -= int64_t{owned} * card->exp;
    }
    return items;
}

} // namespace game::hero
