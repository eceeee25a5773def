#pragma once

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/backpack/ItemData.h"
#include "records/player/PlayerLogicDataBase.h"

#include <string>

namespace game::weapon {

/// A rune in the backpack.
class RuneItem : public backpack::ItemData {
public:
    static void Describe(Class<RuneItem>& c);
};

/// A rune that was drawn and is on offer in exchange.
class RuneItemShownData : public Object {
public:
    static void Describe(Class<RuneItemShownData>& c);

    int level = 1;
    int energy = 1;
    int templateID = 0;
};

/// The weapon of one hero.
class HeroWeapon : public Object {
public:
    static void Describe(Class<HeroWeapon>& c);

    Guid weaponID; // the hero's GUID
    int templateID = 0;
    int level = 0;
    int step = 0;
    Dict<int, Guid> runeGuid; // by slot

    // Not on the wire.
    bool isSkillDirty = true; // the weapon's skills are out of date
};

/// A named choice of runes.
class RunePlan : public Object {
public:
    static void Describe(Class<RunePlan>& c);

    NullableString name;
    DateTime createTime;
    Dict<int, Guid> runeDic; // by slot
    Dict<int, bool> runeChangeDic;
};

/// All weapons and rune plans of the player.
class UserWeaponData : public Object {
public:
    static void Describe(Class<UserWeaponData>& c);

    Dict<Guid, Ref<HeroWeapon>> weapons;
    Dict<std::string, Ref<RunePlan>> runePlans; // by name
    int chipsAmount = 0;
    Ref<RuneItemShownData> transRune1;
    Ref<RuneItemShownData> transRune2;
    Ref<RuneItemShownData> transRune3;
    bool isShowPlanTipsToday = true;
};

/// The saved weapons.
class WeaponDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<WeaponDatas>& c);

    Ref<UserWeaponData> weaponData;
};

} // namespace game::weapon
