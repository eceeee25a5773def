/*
 * Works out what a hero gains from its weapon and the runes in its holes: battle properties,
 * skills, growth rates and combat power. A weapon stores rune GUIDs, not runes, so the loops here
 * look the items up in the bag through GetRune and skip a GUID that has no rune there. Rune rates
 * become flat amounts through converter, which finds the wearing hero by runeEquipDic, so that
 * index must be current before these sums run. Skills come from a cache per weapon that
 * isSkillDirty marks for rebuilding.
 */
#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponLogicPublic.h"
#include "heroes/weapons/api/WeaponShare.h"

namespace game::weapon {

PropertySet WeaponLogicPublic::GetPros(hero::IHeroPublic& hero) {
    weaponNullPros.Clear();
    // The open state is tested before GetWeapon, which makes a weapon on first request. A closed
    // system thus yields an empty set and creates nothing.
    if (!systemOpenPublicLogic || !systemOpenPublicLogic->GetOpenState(WeaponSystemID()))
        return weaponNullPros;
    const Ref<HeroWeapon> weapon = GetWeapon(hero.guid());
    if (!weapon)
        return weaponNullPros;
    return GetHeroWeaponAllBattlePros(weapon);
}

PropertySet WeaponLogicPublic::GetHeroWeaponAllBattlePros(const Ref<HeroWeapon>& weapon) {
    return weapon ? WeaponShare(*weapon, RuneLookup()) : PropertySet();
}

double WeaponLogicPublic::GetAllRuneFightProValue(const HeroWeapon& weapon, ProType type) const {
    return RuneFightProValue(weapon, type, RuneLookup());
}

RuneOf WeaponLogicPublic::RuneLookup() const {
    // Asked only during the call that it is passed to.
    return [this](Guid rune) { return GetRune(rune); };
}

double WeaponLogicPublic::GetWeaponAllAttributeValue(const Ref<HeroWeapon>& weapon, ProType type) {
    if (!weapon)
        return 0;
    double sum = 0;
    const RuneHeroPro convert = converter();
    for (const auto& [hole, guid] : weapon->runeGuid)
        if (const Ref<RuneItem> rune = GetRune(guid))
            sum += GetAttributeValue(*rune, type, convert);
    return sum + GetAttributeValue(*weapon, type);
}

Ref<ProTypeItem> WeaponLogicPublic::GetRuneHeroPro(Guid runeGuid, ProType type, double value) {
    // The index gives a weapon ID, which is also the hero's GUID, so HeroOf takes it as it stands.
    const Guid* weaponID = runeEquipDic.Find(runeGuid);
    const Ref<hero::IHeroPublic> hero = weaponID ? HeroOf(*weaponID) : nullptr;
    return hero ? hero->GetCardProValueByType(New<ProTypeItem>(type, value)) : nullptr;
}

RuneHeroPro WeaponLogicPublic::converter() {
    // The weak reference lets the returned function outlive this object: it then answers null.
    return [self = Weak<WeaponLogicPublic>(this)](Guid rune, ProType type, double value) -> Ref<ProTypeItem> {
        const Ref<WeaponLogicPublic> logic = self.Lock();
        return logic ? logic->GetRuneHeroPro(rune, type, value) : nullptr;
    };
}

SkillDic* WeaponLogicPublic::GetWeaponSkillDic(const Ref<HeroWeapon>& weapon) {
    if (!weapon)
        return nullptr;
    const Ref<HeroWeapon>* owned = data().weapons.Find(weapon->weaponID);
    // Ownership is decided by object, not by ID. Another object with the same weaponID counts as a
    // preview and cannot overwrite the cache of the owned weapon.
    const bool isOwned = owned && *owned == weapon;
    SkillDic& skills = isOwned ? skillCaches.GetOrAdd(weapon->weaponID) : previewSkills;
    // A preview is rebuilt on each call and its dirty flag is left alone. All previews share
    // previewSkills, so read a returned preview map before asking for another.
    if (weapon->isSkillDirty || !isOwned) {
        skills = RuneSkills(*weapon, [this](Guid rune) { return GetRune(rune); });
        if (isOwned)
            weapon->isSkillDirty = false;
    }
    return &skills;
}

List<Ref<WeaponSkillData>> WeaponLogicPublic::GetSkills(const Ref<HeroWeapon>& weapon) {
    const SkillDic* skills = GetWeaponSkillDic(weapon);
    return skills ? skills->Values() : List<Ref<WeaponSkillData>>{};
}

hero::SkillLevels WeaponLogicPublic::GetSkills(hero::IHeroPublic& hero) {
    const Ref<HeroWeapon> weapon = GetWeapon(hero.guid());
    return weapon ? WeaponSkills(GetSkills(weapon)) : hero::SkillLevels();
}

Ref<WeaponSkillData> WeaponLogicPublic::GetSkillData(Guid runeGuid) {
    const Ref<RuneItem> rune = GetRune(runeGuid);
    const Ref<HeroWeapon> wearer = rune ? GetRuneEquipWeapon(runeGuid) : nullptr;
    // The rune's type serves as the ID of the skill that it counts towards.
    return wearer ? GetSkillData(wearer, RuneType(*rune)) : nullptr;
}

Ref<WeaponSkillData> WeaponLogicPublic::GetSkillData(const Ref<HeroWeapon>& weapon, int skillID) {
    const SkillDic* skills = GetWeaponSkillDic(weapon);
    const Ref<WeaponSkillData>* skill = skills ? skills->Find(skillID) : nullptr;
    return skill ? *skill : nullptr;
}

PropertySet WeaponLogicPublic::GetAllEquipBattlePros(const HeroWeapon& weapon) {
    PropertySet pros = GetBattlePros(weapon);
    const RuneHeroPro convert = converter();
    for (const auto& [hole, guid] : weapon.runeGuid) {
        // Holes count from zero: with a maxHoleAmount of 6, hole 5 still counts and hole 6 is left
        // out.
        const Ref<RuneItem> rune = hole < Values::Get().maxHoleAmount ? GetRune(guid) : nullptr;
        if (!rune)
            continue;
        for (const auto& [type, value] : GetBattlePros(*rune, convert))
            pros.GetOrAdd(type) += value;
    }
    return pros;
}

std::array<float, 4> WeaponLogicPublic::GetAllRuneGrowthRates(const HeroWeapon& weapon) const {
    std::array<float, 4> rates{};
    for (const auto& [hole, guid] : weapon.runeGuid) {
        const Ref<RuneItem> rune = hole < Values::Get().maxHoleAmount ? GetRune(guid) : nullptr;
        const Ref<rune_attribute_ITEM> row = rune ? tmpItem(*rune) : nullptr;
        if (!row)
            continue;
        // Rates are summed, not averaged, column by column. A row with two rates adds to the first
        // two sums only, and columns past the fourth are ignored.
        for (size_t i = 0; i < rates.size() && static_cast<int>(i) < row->growthRates.Count(); ++i)
            rates[i] += row->growthRates[static_cast<int>(i)];
    }
    return rates;
}

int64_t WeaponLogicPublic::fightScore(const RuneItem& rune) {
    return battle::PlaceFightEnum::GetCombatPower(GetBattlePros(rune, converter()), 1);
}

} // namespace game::weapon
