/*
 * Holds the weapon rules that the client logic builds on: finding or creating a hero's weapon,
 * levelling, evolving and telling the hero about changes. Load must run first, as it fetches the
 * other logics and builds the lookup maps from the stored data; OnStart then refreshes the heroes.
 * Each change follows one path: a Check method decides, the weapon is altered, and
 * HeroChangeProperty makes the hero recalculate.
 */
#include "heroes/weapons/WeaponLogicPublic.h"

#include "heroes/weapons/Values.h"

namespace game::weapon {

WeaponLogicPublic::WeaponLogicPublic() {
    // A player for whom the server keeps no block starts with an empty one.
    const Ref<WeaponDatas> block = New<WeaponDatas>();
    block->weaponData = New<UserWeaponData>();
    db = block;
}

// Fills in a missing weaponData on first use, so callers always get a block to work on.
UserWeaponData& WeaponLogicPublic::data() const {
    if (!db->weaponData)
        db->weaponData = New<UserWeaponData>();
    return *db->weaponData;
}

// The hero logic is held weakly; before Load, or once it is gone, the answer is null.
Ref<hero::IHeroPublic> WeaponLogicPublic::HeroOf(Guid heroGuid) const {
    const Ref<hero::IHeroPublicLogic> heroes = heroPublicLogic.Lock();
    return heroes ? heroes->GetHeroPublic(heroGuid) : nullptr;
}

void WeaponLogicPublic::Load() {
    PlayerLogicPublic::Load();
    const Ref<hero::IHeroPublicLogic> heroes = GetPlayerLogic<hero::IHeroPublicLogic>();
    heroPublicLogic = heroes;
    heroes->RegisterCalculateProsTemplates(hero::ProFrom_Type::Weapon, Ref<ICalculateProsTemplates>(this));
    heroes->RegisterGetSkillTemplates(hero::SkillFrom_Type::WuQi, Ref<IGetSkillTemplates>(this));
    backPackPublicLogic = GetPlayerLogic<backpack::IBackPackPublicLogic>();
    const Ref<system_open::ISystemOpenPublicLogic> unlocks = GetPlayerLogic<system_open::ISystemOpenPublicLogic>();
    systemOpenPublicLogic = unlocks;
    unlocks->OnSystemOpenEvent.Add<&WeaponLogicPublic::WeaponesOpen>(this);
    // runeEquipDic is the way back from a rune to its wearer. It is derived from the weapons, so
    // it is emptied first to drop pairs from an earlier load.
    runeEquipDic.Clear();
    for (const auto& [heroGuid, weapon] : data().weapons)
        if (weapon)
            for (const auto& [hole, rune] : weapon->runeGuid)
                runeEquipDic.Set(rune, heroGuid);
    runePlanDic.Clear();
    for (const Ref<RunePlan>& plan : data().runePlans.Values())
        AddRunePlanDic(plan);
}

void WeaponLogicPublic::OnStart() {
    PlayerLogicPublic::OnStart();
    // The heroes have arrived by now.
    for (const Ref<HeroWeapon>& weapon : data().weapons.Values())
        if (weapon)
            HeroChangeProperty(weapon->weaponID);
}

// Creates the starting weapon on first request, so this query can add to the stored weapons.
// Without a hero or a starting weapon nothing is stored, and the next call tries again.
Ref<HeroWeapon> WeaponLogicPublic::GetWeapon(Guid heroGuid) {
    if (const Ref<HeroWeapon>* weapon = data().weapons.Find(heroGuid))
        return *weapon;
    const Ref<hero::IHeroPublic> hero = HeroOf(heroGuid);
    if (!hero)
        return nullptr;
    const Ref<HeroWeapon> weapon = StartingWeapon(heroGuid, hero->resID());
    return weapon ? data().weapons.Add(heroGuid, weapon) : nullptr;
}

// Looks at levels only, not at gold or items. The first failed check names the reason, and a
// missing weapon is reported as Fail_Level_Max.
ECheckUpgradeWeapon WeaponLogicPublic::CheckUpgradeWeapon(Guid heroGuid) {
    const Ref<HeroWeapon> weapon = GetWeapon(heroGuid);
    if (!weapon || weapon->level >= Values::Get().levelMaxPerStep)
        return ECheckUpgradeWeapon::Fail_Level_Max;
    if (!weapons_lv_Table::Find(totalLevel(*weapon) + 1))
        return ECheckUpgradeWeapon::Fail_Total_Level_Is_Max;
    const Ref<hero::IHeroPublic> hero = HeroOf(heroGuid);
    if (hero && totalLevel(*weapon) >= hero->dbHero()->level)
        return ECheckUpgradeWeapon::Fail_Total_Level_Is_HeroMax;
    return ECheckUpgradeWeapon::Success;
}

void WeaponLogicPublic::UpgradeWeapon(Guid heroGuid) {
    const Ref<HeroWeapon> weapon = GetWeapon(heroGuid);
    if (!weapon || CheckUpgradeWeapon(heroGuid) != ECheckUpgradeWeapon::Success)
        return;
    LevelUp(*weapon);
    HeroChangeProperty(heroGuid);
}

// The last step is the one without a following row in the table. A missing weapon is reported as
// Fail_Level_Not_Max.
ECheckEnvolveWeapon WeaponLogicPublic::CheckEnvolveWeapon(Guid heroGuid) {
    const Ref<HeroWeapon> weapon = GetWeapon(heroGuid);
    if (!weapon || weapon->level < Values::Get().levelMaxPerStep)
        return ECheckEnvolveWeapon::Fail_Level_Not_Max;
    return weapons_evolve_Table::Find(weapon->step + 1) ? ECheckEnvolveWeapon::Success
                                                        : ECheckEnvolveWeapon::Fail_Step_Is_Max;
}

void WeaponLogicPublic::EnvolveWeapon(Guid heroGuid) {
    const Ref<HeroWeapon> weapon = GetWeapon(heroGuid);
    if (!weapon || CheckEnvolveWeapon(heroGuid) != ECheckEnvolveWeapon::Success)
        return;
    Envolve(*weapon);
    HeroChangeProperty(heroGuid);
}

// Works out which items would pay for the step without taking them. The IDs are used up in their
// given order: for 10 needed with 4 of the first and 20 of the second, the answer is 4 and 6.
std::optional<Dict<int, int>> WeaponLogicPublic::GetEnvolveWeaponCostItems(int step) const {
    const Ref<weapons_evolve_ITEM> row = weapons_evolve_Table::Find(step);
    if (!row || row->needItems.IsEmpty() || !backPackPublicLogic)
        return std::nullopt;
    int still = row->needItems[0].amount;
    Dict<int, int> costs;
    for (const int id : Values::Get().GetEnvolveItemIDs(step)) {
        if (id <= 0)
            continue;
        const int held = backPackPublicLogic->GetItemCount(id, backpack::ItemType::Item_Normal);
        if (held <= 0)
            continue;
        if (held >= still) {
            costs.Set(id, still);
            return costs;
        }
        costs.Set(id, held);
        still -= held;
    }
    // All items together fall short, so the partial costs are dropped.
    return std::nullopt;
}

void WeaponLogicPublic::HeroChangeProperty(Guid heroGuid) {
    if (const Ref<hero::IHeroPublic> hero = HeroOf(heroGuid)) {
        // The skills come first, so that the battle refresh already works with the new ones.
        hero->CalculateSkills(hero::SkillFrom_Type::WuQi);
        hero->RefreshBattle();
    }
}

void WeaponLogicPublic::WeaponesOpen(int systemID) {
    if (systemID != Values::Get().systemOpenID)
        return;
    const Ref<hero::IHeroPublicLogic> heroes = heroPublicLogic.Lock();
    if (!heroes)
        return;
    // GetWeapon gives each hero its starting weapon here if it has none yet.
    for (const Ref<hero::IHeroPublic>& hero : heroes->heros())
        if (const Ref<HeroWeapon> weapon = hero ? GetWeapon(hero->guid()) : nullptr)
            HeroChangeProperty(weapon->weaponID);
}

// The same for a single hero, such as one who joins later.
void WeaponLogicPublic::WeaponeOpen(Guid heroGuid) {
    if (const Ref<HeroWeapon> weapon = GetWeapon(heroGuid))
        HeroChangeProperty(weapon->weaponID);
}

} // namespace game::weapon
