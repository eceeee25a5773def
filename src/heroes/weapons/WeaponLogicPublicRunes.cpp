/*
 * Finds runes in the bag, puts them into weapon holes, and holds the rules for upgrading, refining
 * and trading them for chips. A weapon records its runes by hole and runeEquipDic records the
 * wearer by rune, so a change to a hole must update both and then call HeroChangeProperty. The
 * checks read that index to refuse worn runes as material. The chip cycle stands apart:
 * TransRunesToChips fills a counter, CheckGainTransRune compares it with three thresholds, and
 * ResetTrans empties it after the third draw.
 */
#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponLogicPublic.h"

namespace game::weapon {

Ref<RuneItem> WeaponLogicPublic::GetRune(Guid runeGuid) const {
    // An item of another kind fails the cast and gives null, as does a missing backpack logic, so
    // callers need a single null test.
    return backPackPublicLogic ? As<RuneItem>(backPackPublicLogic->GetIItem(runeGuid)) : nullptr;
}

List<Ref<RuneItem>> WeaponLogicPublic::GetAllRuneItems(const std::function<bool(const RuneItem&)>& filter) const {
    List<Ref<RuneItem>> runes;
    if (!backPackPublicLogic)
        return runes;
    for (const Ref<backpack::IItem>& item : backPackPublicLogic->GetBackPackTypeItems(backpack::ItemType::Item_Rune))
        if (const Ref<RuneItem> rune = As<RuneItem>(item); rune && (!filter || filter(*rune)))
            runes.Add(rune);
    return runes;
}

Ref<HeroWeapon> WeaponLogicPublic::GetRuneEquipWeapon(Guid runeGuid) {
    // The wearer comes from the index, not from a search through the weapons. A rune without an
    // entry counts as unworn, whatever a weapon's holes say.
    const Guid* weaponID = runeEquipDic.Find(runeGuid);
    return weaponID ? GetWeapon(*weaponID) : nullptr;
}

bool WeaponLogicPublic::CheckWeaponIndexValidate(int index) const {
    return index >= 0 && index < Values::Get().maxHoleAmount;
}

bool WeaponLogicPublic::CheckWeaponIndexUnlock(Guid heroGuid, int index) {
    const Ref<HeroWeapon> weapon = GetWeapon(heroGuid);
    return weapon && IsSlotUnlock(*weapon, index);
}

bool WeaponLogicPublic::IsHoleEquipRune(Guid heroGuid, int index) {
    const Ref<HeroWeapon> weapon = GetWeapon(heroGuid);
    return weapon && !GetRuneIDByIndex(*weapon, index).IsEmpty();
}

// A rune that is already worn passes, since EquipOrChangeRune takes it off its wearer first.
ECheckEquipOrChangeRune WeaponLogicPublic::CheckEquipOrChangeRune(Guid heroGuid, int index, Guid runeGuid) {
    if (!CheckWeaponIndexValidate(index))
        return ECheckEquipOrChangeRune::Fail_Hole_Index_Invalidate;
    if (!CheckWeaponIndexUnlock(heroGuid, index))
        return ECheckEquipOrChangeRune::Fail_Hole_Not_Unlock;
    if (!GetRune(runeGuid))
        return ECheckEquipOrChangeRune::Fail_Rune_Not_Exist;
    return ECheckEquipOrChangeRune::Success;
}

Guid WeaponLogicPublic::EquipOrChangeRune(Guid heroGuid, int index, Guid runeGuid) {
    if (CheckEquipOrChangeRune(heroGuid, index, runeGuid) != ECheckEquipOrChangeRune::Success)
        return Guid::Empty;
    // EquipNewRune is virtual and an override may return another GUID, so the steps below and the
    // result use g, not runeGuid.
    const Guid g = EquipNewRune(runeGuid);
    // The rune leaves its old hole before the target hole is read. Moving it from hole 0 to hole 2
    // of one weapon empties hole 0 first, and equipping it where it already sits empties that hole
    // and fills it again. Without this step it would sit in two holes under one index entry.
    if (const Ref<HeroWeapon> wearer = GetRuneEquipWeapon(g)) {
        const int hole = GetRuneIndex(*wearer, g);
        if (hole != -1)
            UnEquipRune(wearer->weaponID, hole);
    }
    const Ref<HeroWeapon> weapon = GetWeapon(heroGuid);
    const Guid displaced = GetRuneIDByIndex(*weapon, index);
    // The displaced rune must leave the index, or GetRuneEquipWeapon would still name a wearer and
    // the checks would refuse the rune as material.
    if (!displaced.IsEmpty())
        runeEquipDic.Remove(displaced);
    AddOrReplaceRune(*weapon, index, g);
    runeEquipDic.Set(g, heroGuid);
    HeroChangeProperty(weapon->weaponID);
    return g;
}

void WeaponLogicPublic::UnEquipRune(Guid heroGuid, int index) {
    const Ref<HeroWeapon> weapon = GetWeapon(heroGuid);
    // Read before RemoveRune empties the hole, because the GUID is the key that the index needs.
    const Guid rune = weapon ? GetRuneIDByIndex(*weapon, index) : Guid::Empty;
    if (rune.IsEmpty())
        return;
    RemoveRune(*weapon, index);
    runeEquipDic.Remove(rune);
    HeroChangeProperty(weapon->weaponID);
}

ECheckUpgradeRune WeaponLogicPublic::CheckUpgradeRune(Guid mainRuneID, Guid materialRuneID) {
    const Ref<RuneItem> main = GetRune(mainRuneID);
    if (!main)
        return ECheckUpgradeRune::Fail_Main_Rune_Not_Exsit;
    const Ref<RuneItem> material = GetRune(materialRuneID);
    if (!material)
        return ECheckUpgradeRune::Fail_Material_Rune_Not_Exsit;
    // Only the material has to be unworn. The main rune may stay in its hole, and UpgradeRune then
    // refreshes its wearer.
    if (GetRuneEquipWeapon(materialRuneID))
        return ECheckUpgradeRune::Fail_Already_Equip;
    if (RuneLevel(*material) != RuneLevel(*main))
        return ECheckUpgradeRune::Fail_Level_Not_Equal_Main;
    // Upgrading wants equal levels and different types, while CheckRefineRune wants equal types
    // and equal energy. An unworn rune named as both main and material is stopped here.
    if (RuneType(*material) == RuneType(*main))
        return ECheckUpgradeRune::Fail_Type_Equal_Main;
    // The table sets the cap: a main rune of level 4 needs a row for level 5.
    if (!rune_lv_Table::Find(RuneLevel(*main) + 1))
        return ECheckUpgradeRune::Fail_Rune_Level_Max;
    return ECheckUpgradeRune::Success;
}

// Neither rune item is changed here. The call refreshes the hero that wears the main rune, and
// does nothing when nobody wears it.
void WeaponLogicPublic::UpgradeRune(Guid mainGuid, Guid /*materialGuid*/) {
    if (const Ref<HeroWeapon> wearer = GetRuneEquipWeapon(mainGuid))
        HeroChangeProperty(wearer->weaponID);
}

ECheckRefineRune WeaponLogicPublic::CheckRefineRune(Guid mainRuneID, Guid materialRuneID) {
    const Ref<RuneItem> main = GetRune(mainRuneID);
    if (!main)
        return ECheckRefineRune::Fail_Main_Rune_Not_Exsit;
    const Ref<RuneItem> material = GetRune(materialRuneID);
    if (!material)
        return ECheckRefineRune::Fail_Material_Rune_Not_Exsit;
    if (GetRuneEquipWeapon(materialRuneID))
        return ECheckRefineRune::Fail_Already_Equip;
    if (RuneType(*material) != RuneType(*main))
        return ECheckRefineRune::Fail_Type_Not_Equal_Main;
    if (RuneEnergy(*material) != RuneEnergy(*main))
        return ECheckRefineRune::Fail_Energy_Not_Equal_Main;
    // As with levels, the last energy is the one that has no following row in the table.
    if (!rune_refine_Table::Find(RuneEnergy(*main) + 1))
        return ECheckRefineRune::Fail_Rune_Energy_Max;
    return ECheckRefineRune::Success;
}

void WeaponLogicPublic::RefineRune(Guid mainGuid, Guid /*materialGuid*/) {
    if (const Ref<HeroWeapon> wearer = GetRuneEquipWeapon(mainGuid))
        HeroChangeProperty(wearer->weaponID);
}

ECheckTransRunesToChips WeaponLogicPublic::CheckTransRunesToChips(const List<Guid>& runes) {
    // Only a full counter is refused. A counter just below the cap passes whatever the runes would
    // bring, because TransRunesToChips cuts off the excess. An empty list passes too.
    if (data().chipsAmount >= Values::Get().transChipMax3)
        return ECheckTransRunesToChips::Fail_Chips_Already_Max;
    for (const Guid rune : runes) {
        if (!GetRune(rune))
            return ECheckTransRunesToChips::Fail_Rune_Not_Exist;
        if (GetRuneEquipWeapon(rune))
            return ECheckTransRunesToChips::Fail_Rune_Is_Equip;
    }
    return ECheckTransRunesToChips::Success;
}

int WeaponLogicPublic::TransRunesToChips(int chips) {
    if (chips < 1)
        return 0;
    const int most = Values::Get().transChipMax3;
    const int old = data().chipsAmount;
    data().chipsAmount = old + chips;
    // With a cap of 100 and 90 chips held, adding 25 stores 100 and returns 10, the part that
    // fitted.
    if (data().chipsAmount <= most)
        return chips;
    data().chipsAmount = most;
    return most - old;
}

ECheckGainTransRune WeaponLogicPublic::CheckGainTransRune(int index) const {
    const Values& values = Values::Get();
    int threshold = 0;
    switch (index) {
    case 1:
        threshold = values.transChipMax1;
        break;
    case 2:
        threshold = values.transChipMax2;
        break;
    case 3:
        threshold = values.transChipMax3;
        break;
    default:
        return ECheckGainTransRune::Fail_Index_Invalidate;
    }
    // Reaching the threshold is enough: 100 chips pass a threshold of 100. A draw spends nothing,
    // so the same chips count towards all three thresholds until ResetTrans sets them to zero.
    return data().chipsAmount < threshold ? ECheckGainTransRune::Fail_Chip_Not_Enough : ECheckGainTransRune::Success;
}

void WeaponLogicPublic::SetTransRune1(const Ref<RuneItemShownData>& shown) {
    data().transRune1 = shown;
    // The draws may be stored in any order. Whichever setter fills the last empty slot also clears
    // all three, so the getters return null right after it, and a caller that still needs the rune
    // must hold its own reference.
    ResetTrans();
}

void WeaponLogicPublic::SetTransRune2(const Ref<RuneItemShownData>& shown) {
    data().transRune2 = shown;
    ResetTrans();
}

void WeaponLogicPublic::SetTransRune3(const Ref<RuneItemShownData>& shown) {
    data().transRune3 = shown;
    ResetTrans();
}

void WeaponLogicPublic::ResetTrans() {
    UserWeaponData& d = data();
    if (!d.transRune1 || !d.transRune2 || !d.transRune3)
        return;
    d.chipsAmount = 0;
    d.transRune1 = nullptr;
    d.transRune2 = nullptr;
    d.transRune3 = nullptr;
}

HoleMap WeaponLogicPublic::GetSameTypeRune(const HeroWeapon& weapon, Guid runeGuid) const {
    const Ref<RuneItem> rune = GetRune(runeGuid);
    return rune ? GetSameTypeRune(weapon, RuneType(*rune)) : HoleMap{};
}

HoleMap WeaponLogicPublic::GetSameTypeRune(const HeroWeapon& weapon, int type) const {
    HoleMap holes;
    // The rune that the caller asked about is in the result too when it sits on this weapon.
    for (const auto& [hole, guid] : weapon.runeGuid)
        if (const Ref<RuneItem> rune = GetRune(guid); rune && RuneType(*rune) == type)
            holes.Set(hole, guid);
    return holes;
}

} // namespace game::weapon
