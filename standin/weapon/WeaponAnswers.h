#pragma once

#include "records/weapon/Remote.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// The weapons of the player's heroes, the runes in the bag, the rune plans and the chips. Every request is granted
/// when the bag can pay; the bag's changes are pushed before the answer. Every rune that the player gets, from a
/// reward, a drop, a draw or a combination, is a rune record that joins the stack of its template that no weapon
/// wears; a draw or a combination whose rune the bag could not take is refused with nothing taken.
class WeaponAnswers final : public Answers {
public:
    explicit WeaponAnswers(GameServer& server);

    /// A rune in the starting bag, without a push; a worn one is single.
    Ref<weapon::RuneItem> StockRune(int id, int count, bool single);
    /// The hero's weapon, made at level 1 of step 1 when it has none.
    Ref<weapon::HeroWeapon> Weapon(int heroID);
    Guid HeroGuid(int heroID) const;

    const Ref<weapon::WeaponDatas> db = Save<weapon::WeaponDatas>(WeaponLogicId);

    // The sample state, for tests.
    Ref<weapon::RuneItem> R, R3, R4, stack, typeTwo1, typeTwo2;

private:
    static constexpr Guid WeaponLogicId{"FEFDCD6F-8C54-4611-ADDC-5D2C0446D6FD"};

    weapon::UserWeaponData& data() const { return *db->weaponData; }
    int Cell(const std::string& table, int id, const std::string& column) const;
    /// A price or count that the player pays, read checked where the table has it (none for a cell of no number, which
    /// is told of), and 0 where it has not, as Cell reads it.
    std::optional<int> Price(const std::string& table, int id, const std::string& column) const;
    Ref<weapon::RuneItem> Rune(Guid guid) const;
    Ref<weapon::HeroWeapon> WeaponOf(Guid heroGuid) const;
    /// Takes the rune out of whatever hole holds it.
    void TakeOff(Guid rune);
    /// The template of the same type and rarity, `levels` and `energies` higher; 0 when there is none.
    int Next(int id, int levels, int energies);
    /// Replaces the rune's record by one of another template, under the same GUID.
    void ChangeTemplate(const Ref<weapon::RuneItem>& rune, int id);
    /// Adds `count` runes of a template to its stack in the bag, made when there is none; null for an unknown one.
    Ref<weapon::RuneItem> GiveRunes(int id, int count);
    /// Whether the bag would take one rune of that template whole, which a draw or a combination asks before it takes
    /// anything.
    bool Takes(int id) const;
    bool TakeRune(const Ref<weapon::RuneItem>& rune, int count);
    bool Pay(int gold);

    bool UpgradeWeapon(Guid weaponID);
    bool EvolveWeapon(Guid weaponID);
    Guid Equip(Guid weaponID, int index, Guid runeID);
    bool UnEquip(Guid weaponID, int index);
    Ref<weapon::RunePlan> SavePlan(const std::string& name, const Dict<int, Guid>& runes);
    bool UsePlan(Guid weaponID, const std::string& name);
    /// Whether the weapon's level has opened that hole.
    bool HoleOpen(const weapon::HeroWeapon& weapon, int index) const;
    /// Whether a plan's holes are holes of a weapon and its runes are the player's.
    bool Fits(const Dict<int, Guid>& runes) const;
    /// Whether a weapon wears that rune.
    bool Worn(Guid rune) const;
    bool UpgradeRune(Guid main, Guid material, bool refine);
    int ToChips(const List<Guid>& runes);
    Ref<weapon::RuneItemShownData> Draw(int index);
    weapon::CombinationRune Combine(Guid main, Guid rune1, Guid rune2);

    int draws = 0;
};

} // namespace game::standin
