/*
 * Merges what a hero's sources contribute into total properties and skills, and works out the
 * contributions of star skills, relation and quality. CombineShares sorts properties into amounts,
 * shares of the card and shares of the total, then resolves them with the helpers of
 * BattleProperty. The remaining functions read table rows, and a missing row yields an empty
 * contribution or -1.
 */
#include "heroes/hero/api/HeroShares.h"

#include "heroes/hero/api/BattleProperty.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/RelationTables.h"
#include "heroes/hero/api/Values.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::hero {

using battle::PlaceFightEnum::GetConnectKey;
using battle::PlaceFightEnum::GetRealProValue;
using battle::PlaceFightEnum::IsAllProType;

// Shares are resolved after the loop, so the card may stand anywhere in the list. Rounding aside,
// take HP_Max 1000 from the card, 200 from elsewhere, a card share of 0.1 and a total share of
// 0.5: 1200 + 100 = 1300, then 1300 + 650 = 1950 in `final`.
HeroPros CombineShares(const List<SourceShare>& shares) {
    HeroPros sums;
    PropertySet cardPercent;
    PropertySet totalPercent;
    for (const SourceShare& share : shares) {
        for (const auto& [pro, value] : share.pros) {
            const double rounded = GetRealProValue(pro, value);
            sums.raw.GetOrAdd(pro) += rounded;
            if (GetConnectKey(pro) == pro)
                sums.flat.GetOrAdd(pro) += rounded;
            else if (IsAllProType(pro))
                totalPercent.GetOrAdd(pro) += rounded;
            else
                cardPercent.GetOrAdd(pro) += rounded;
        }
        if (share.source == ProFrom_Type::Card)
            sums.card = share.pros;
    }
    const PropertySet& card = sums.card;
    const PropertySet withCardPercents =
        BattleProperty::ComputeConnectPros(card, BattlePower::ComputeTypePros(sums.flat, cardPercent, true));
    // The total shares need the card shares already resolved beneath them, so the two steps cannot
    // be swapped or joined.
    sums.final =
        BattleProperty::ComputeConnectPros(card, BattlePower::ComputeTypePros(withCardPercents, totalPercent, true));
    // The card with its own shares alone, 1100 in the example above.
    sums.shownCard = BattleProperty::ComputeConnectPros(card, BattlePower::ComputeTypePros(card, cardPercent, true));
    return sums;
}

// Where several sources grant the same skill, the level from the later share in the list stands;
// levels are not added up.
SkillLevels CombineSkills(const List<SkillShare>& shares, SkillFrom_Type asked) {
    SkillLevels merged;
    for (const SkillShare& share : shares)
        if (SharesBits(share.source, asked))
            for (const auto& [skill, level] : share.skills)
                merged.Set(skill, level);
    return merged;
}

SkillLevels CardSkills(int heroId, int starLevel) {
    SkillLevels skills;
    if (const Ref<hero_ITEM> row = HeroTable::Find(heroId))
        for (const Ref<UnLockSkillItem>& unlocked : row->GetReadyUnlockSkillItemsByStarLevel(starLevel))
            skills.Set(unlocked->skillID, 1);
    return skills;
}

PropertySet RelationShare(int heroId, int relationLevel) {
    const Ref<hero_ITEM> row = HeroTable::Find(heroId);
    const Ref<favour_Table> favours = favour_Table::singleton();
    const PropertySet* bonus = row && favours ? favours->GetAttr(row->job, relationLevel) : nullptr;
    return bonus ? *bonus : PropertySet();
}

// -1 covers an unknown hero, an id above the hero range, and a level that lacks its row or its
// text, so a level of 0 or more proves that all of them exist.
int RelationLevel(int heroId, int relationValue) {
    const Ref<hero_ITEM> row = HeroTable::Find(heroId);
    const Ref<favour_Table> favours = favour_Table::singleton();
    if (!row || !favours || heroId > Values::Get().heroMaxID)
        return -1;
    const int level = favours->GetFavourLvByExp(row->job, relationValue);
    const Ref<favour_ITEM> favour = favours->GetFavourItemByLv(row->job, level);
    return favour && favour_s_Table::Find(favour->id) ? level : -1;
}

int RelationStage(int heroId, int relationValue) {
    const int level = RelationLevel(heroId, relationValue);
    if (level < 0)
        return -1;
    // No checks are needed, because a level that is not negative means RelationLevel found the
    // hero, the table and this row.
    const Ref<favour_ITEM> favour = favour_Table::singleton()->GetFavourItemByLv(HeroTable::Find(heroId)->job, level);
    return favour->favour_stage;
}

// The quality is clamped to the hero's range by the row lookup. Each of the four types gets an
// entry, even where its value is 0.
PropertySet RarityShare(int heroId, int quality) {
    PropertySet pros;
    const Ref<rarity_a_Table> rarities = rarity_a_Table::singleton();
    const Ref<rarity_a_ITEM> row = rarities ? rarities->GetItemByRarity(quality, heroId) : nullptr;
    if (!row)
        return pros;
    for (const ProType type :
         {ProType::All_Base_Attack, ProType::All_Base_Hp, ProType::All_Base_Attack_Assist, ProType::All_Base_HP_Assist})
        BattleProperty::ComputeTypePros(type, row->GetHeroGrowValueByType(heroId, type), pros);
    return pros;
}

} // namespace game::hero
