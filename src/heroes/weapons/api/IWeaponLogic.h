#pragma once

// The player's weapons and runes as the weapon's own windows see them: the weapons of the heroes, the runes of the
// bag, the plans and the three transformation draws, the requests that change them and the event after each change.
// The windows take it with GetPlayerLogic<IWeaponLogic>().

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "economy/backpack/api/Enums.h"
#include "heroes/weapons/api/WeaponShare.h"
#include "records/weapon/Enums.h"
#include "records/weapon/WeaponData.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace game {
class Node;
class ResourceSet;
} // namespace game
namespace game::backpack {
class IItem;
}
namespace game::hero {
class IHero;
}
namespace game::money {
class ITopMoneyTitle;
}

namespace game::weapon {

class WeaponSkillData;

/// Hole to rune.
using HoleMap = Dict<int, Guid>;
using SkillDic = Dict<int, Ref<WeaponSkillData>>;

class IWeaponLogic {
public:
    virtual ~IWeaponLogic() = default;

    struct CombinationCount {
        int count = 0;  // pieces of stacks
        int sCount = 0; // single runes
    };
    /// The bag's combination materials of every rune type and level, counted in one walk.
    class CombinationTotals {
    public:
        void Add(const RuneItem& rune);
        /// As `GetRuneCombintionMaterials` counts them for that main rune, given its record in the bag.
        CombinationCount Of(const RuneItem& main, const RuneItem* inBag) const;

    private:
        static int64_t Key(const RuneItem& rune);
        Dict<int64_t, CombinationCount> byKind;
    };

    // Weapons (the hero's GUID names its weapon).

    /// Made on first request for an owned hero with a hero row; null otherwise.
    virtual Ref<HeroWeapon> GetWeapon(Guid heroGuid) = 0;
    /// Item to count that pays for evolving out of `step`; nothing when the bag cannot pay.
    virtual std::optional<Dict<int, int>> GetEnvolveWeaponCostItems(int step) const = 0;
    virtual Ref<hero::IHero> GetWeaponRefHero(Guid weaponID) const = 0;
    /// Weapon plus runes as the screens show it; 0 for null.
    virtual double GetWeaponAllAttributeValue(const Ref<HeroWeapon>& weapon, battle::ProType type) = 0;
    /// The weapon and its worn runes in the bag, the runes through their hero; holes past the last left out.
    virtual battle::PropertySet GetAllEquipBattlePros(const HeroWeapon& weapon) = 0;
    virtual std::array<float, 4> GetAllRuneGrowthRates(const HeroWeapon& weapon) const = 0;
    /// The skill cache, rebuilt when dirty; null for null.
    virtual SkillDic* GetWeaponSkillDic(const Ref<HeroWeapon>& weapon) = 0;
    virtual List<Ref<WeaponSkillData>> GetSkills(const Ref<HeroWeapon>& weapon) = 0;
    /// The skill that a worn rune belongs to; null for an unworn one.
    virtual Ref<WeaponSkillData> GetSkillData(Guid runeGuid) = 0;

    // Runes.

    /// Null unless the bag holds a rune of that GUID.
    virtual Ref<RuneItem> GetRune(Guid runeGuid) const = 0;
    virtual List<Ref<RuneItem>> GetAllRuneItems(const std::function<bool(const RuneItem&)>& filter = {}) const = 0;
    /// The runes that nobody wears, in bag order, less those listed.
    virtual List<Ref<RuneItem>> GetAllUnEquipRuneItemsWithExcept(const List<Guid>* exceptList) const = 0;
    /// Null for a rune that nobody wears.
    virtual Ref<HeroWeapon> GetRuneEquipWeapon(Guid runeGuid) = 0;
    /// Of the runes on the weapon's holes that are in the bag, those of the rune's type.
    virtual HoleMap GetSameTypeRune(const HeroWeapon& weapon, Guid runeGuid) const = 0;
    virtual HoleMap GetSameTypeRune(const HeroWeapon& weapon, int type) const = 0;
    /// The rune's combat power as its hero wears it.
    virtual int64_t fightScore(const RuneItem& rune) = 0;
    virtual RuneHeroPro converter() = 0;
    virtual int GetTotalChips() const = 0;
    virtual Ref<RuneItemShownData> GetTransRune1() const = 0;
    virtual Ref<RuneItemShownData> GetTransRune2() const = 0;
    virtual Ref<RuneItemShownData> GetTransRune3() const = 0;
    virtual CombinationCount GetRuneCombintionMaterials(const RuneItem& main, List<Ref<RuneItem>>* mArr,
                                                        List<Ref<RuneItem>>* sArr) const = 0;
    virtual bool GetRuneCombintion(const Ref<RuneItem>& main) const = 0;
    virtual CombinationTotals GetRuneCombinationTotals() const = 0;
    /// `GetRuneCombintion` against totals counted before; a bag filter asks it of every rune.
    virtual bool GetRuneCombintion(const Ref<RuneItem>& main, const CombinationTotals& totals) const = 0;
    virtual CombinationRune CheckAndTipCombination(const Ref<RuneItem>& rune) const = 0;

    // Plans.

    /// Oldest first.
    virtual List<Ref<RunePlan>> GetAllRunePlans() const = 0;
    virtual int GetRunePlanCount() const = 0;
    virtual bool IsRunePlanAlreadyFull() const = 0;
    /// Plan name to hole; null when no plan holds the rune.
    virtual const Dict<std::string, int>* GetRunePlainPosMsg(Guid runeGuid) const = 0;
    /// The plan's runes that some weapon wears now, in hole order.
    virtual List<Guid> GetPlanEquipRuneList(const std::string& name) = 0;
    /// A preview of `weapon` wearing the plan; kept as the plan's last preview.
    virtual Ref<HeroWeapon> GetHeroWeapon(const Ref<RunePlan>& plan, const HeroWeapon& weapon) = 0;
    /// Marks the plan seen, here and on the server.
    virtual void LookRunePlan(const std::string& name) = 0;

    // Requests: each checks first and shows the check's tip, sends only what passes, and applies the answer.

    virtual Task<bool> RequestUpgradeWeapon(Guid weaponID) = 0;
    virtual Task<bool> RequestEvolveWeapon(Guid weaponID) = 0;
    virtual Task<bool> RequestEquipOrChangeRuneAsync(Guid weaponID, int index, Guid runeID) = 0;
    virtual Task<bool> RequestTakeOffRune(Guid weaponID, int index) = 0;
    virtual Task<bool> RequestUpgradeRune(Guid mainGuid, Guid materialGuid) = 0;
    virtual Task<bool> RequestRefineRune(Guid mainGuid, Guid materialGuid) = 0;
    virtual Task<bool> RequestTransChip(List<Guid> runes) = 0;
    virtual Task<bool> RequestGetTrans1Rune() = 0;
    virtual Task<bool> RequestGetTrans2Rune() = 0;
    virtual Task<bool> RequestGetTrans3Rune() = 0;
    virtual Task<bool> RequestSavePlan(std::string name, HoleMap runeDic) = 0;
    virtual Task<bool> RequestRemoveRunePlan(std::string name) = 0;
    virtual Task<bool> RequestUseRunePlan(Guid weaponID, std::string planName) = 0;
    virtual Task<bool> RequestNotShowPlanTipsToday() = 0;
    /// `count` calls one after the other; the last answer decides. A failed call counts as ItemAddFaile.
    virtual Task<CombinationRune> RequestCombinationRune(Guid mainRuneID, Guid runeID1, Guid runeID2, int count) = 0;

    // What the windows show.

    virtual void AddHeroHead(const Ref<RuneItem>& rune, const Ref<Node>& parent,
                             const Ref<ResourceSet>& resourceSet) = 0;
    /// Asks before the runes move from the heroes that wear them, unless the reminder is off; `chooseCallBack` gets
    /// whether to go on. Nothing is called when the window does not open.
    virtual void ShowRuneBindHeroViewUI(const List<Guid>* usedRuneList, Action<bool> chooseCallBack) = 0;
    /// The title bar with the currencies under `parent`; null when it cannot be made.
    virtual Ref<money::ITopMoneyTitle> CreateTopMoneyTitle(const Ref<ResourceSet>& res, const Ref<Node>& parent,
                                                           const std::string& title, Action<> returnEvent) const = 0;
    /// Null for an id below 0.
    virtual Ref<backpack::IItem> GetNeedItem(int id, backpack::ItemType kind) const = 0;
    virtual int GetItemCount(int id, backpack::ItemType kind) const = 0;

    /// After the local weapon or rune state changed through a request or a push.
    Event<> weaponChangeEvent;
    /// The weapon that the weapon tab shows.
    Ref<HeroWeapon> nowUIWeapon;
};

} // namespace game::weapon
